#include "platform/render/EmojiDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Platform {

namespace {

cairo_surface_t* SurfaceOf(std::uint32_t* pixels, int width, int height) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels),
                                               CAIRO_FORMAT_ARGB32, width, height, width * 4);
}

// Three box passes each way come close to a gaussian of the same reach.
void Blur(std::vector<std::uint8_t>& alpha, int width, int height, int stride, float reach) {
    const int radius = std::max(1, static_cast<int>(std::lround(reach / 3.0f)));
    const int reciprocal = (1 << 16) / (2 * radius + 1);  // a multiply in place of a divide
    std::vector<std::uint8_t> line(static_cast<std::size_t>(std::max(width, height)));
    const auto pass = [&](int count, int length, auto at) {
        for (int n = 0; n < count; ++n) {
            for (int round = 0; round < 3; ++round) {
                for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = at(n, i);
                int sum = 0;
                for (int i = -radius; i <= radius; ++i)
                    sum += line[static_cast<std::size_t>(std::clamp(i, 0, length - 1))];
                for (int i = 0; i < length; ++i) {
                    at(n, i) = static_cast<std::uint8_t>((sum * reciprocal) >> 16);
                    const int add = std::min(length - 1, i + radius + 1);
                    const int drop = std::max(0, i - radius);
                    sum +=
                        line[static_cast<std::size_t>(add)] - line[static_cast<std::size_t>(drop)];
                }
            }
        }
    };
    pass(height, width, [&](int y, int x) -> std::uint8_t& {
        return alpha[static_cast<std::size_t>(y) * stride + x];
    });
    pass(width, height, [&](int x, int y) -> std::uint8_t& {
        return alpha[static_cast<std::size_t>(y) * stride + x];
    });
}

// Paints the silhouette of the drawn picture in the shadow's colour, blurred and offset.
void PaintShadow(cairo_t* cr, cairo_surface_t* drawn, const ArtShadow& shadow, float opacity,
                 int left, int top) {
    const int width = cairo_image_surface_get_width(drawn);
    const int height = cairo_image_surface_get_height(drawn);
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, width);
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(stride) * height, 0);
    const unsigned char* data = cairo_image_surface_get_data(drawn);
    const int drawnStride = cairo_image_surface_get_stride(drawn);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * drawnStride);
        for (int x = 0; x < width; ++x)
            alpha[static_cast<std::size_t>(y) * stride + x] = row[x] >> 24;
    }
    if (shadow.blur > 0.0f) Blur(alpha, width, height, stride, shadow.blur);
    cairo_surface_t* mask =
        cairo_image_surface_create_for_data(alpha.data(), CAIRO_FORMAT_A8, width, height, stride);
    const Color c = shadow.color;
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0 * opacity);
    cairo_mask_surface(cr, mask, left + shadow.offsetX, top + shadow.offsetY);
    cairo_surface_destroy(mask);
}

}  // namespace

double EmojiHeight(const ArtLayer& layer, int width, int height) {
    return layer.textSize > 0.0f ? layer.textSize : std::min(width, height) * 0.75;
}

void DrawEmoji(cairo_t* cr, const EmojiPicture& picture, const ArtLayer& layer, int width,
               int height) {
    const double size = EmojiHeight(layer, width, height);
    const double scale = size / picture.height;
    const int sourceWidth = picture.width, sourceHeight = picture.height;
    // Cairo only reads a surface it paints from, so the shared picture serves in place.
    cairo_surface_t* image =
        SurfaceOf(const_cast<std::uint32_t*>(picture.pixels.data()), sourceWidth, sourceHeight);

    // The picture alone on a clear layer just big enough for it and its shadow's blur, so the
    // shadow can be cut from it.
    const double drawnWidth = sourceWidth * scale, drawnHeight = size;
    const double angle = layer.rotation * std::numbers::pi / 180.0;
    const double halfX =
        (std::abs(std::cos(angle)) * drawnWidth + std::abs(std::sin(angle)) * drawnHeight) / 2;
    const double halfY =
        (std::abs(std::sin(angle)) * drawnWidth + std::abs(std::cos(angle)) * drawnHeight) / 2;
    const double centreX = width / 2.0 + layer.offsetX, centreY = height / 2.0 + layer.offsetY;
    const int pad = 2 + (layer.shadow ? static_cast<int>(std::ceil(layer.shadow->blur)) : 0);
    const int left = static_cast<int>(std::floor(centreX - halfX)) - pad;
    const int top = static_cast<int>(std::floor(centreY - halfY)) - pad;
    const int regionWidth = static_cast<int>(std::ceil(centreX + halfX)) + pad - left;
    const int regionHeight = static_cast<int>(std::ceil(centreY + halfY)) + pad - top;

    cairo_surface_t* drawn =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, regionWidth, regionHeight);
    cairo_t* layerCr = cairo_create(drawn);
    cairo_translate(layerCr, centreX - left, centreY - top);
    cairo_rotate(layerCr, angle);
    const double sx = drawnWidth / sourceWidth, sy = drawnHeight / sourceHeight;
    cairo_scale(layerCr, layer.flip ? -sx : sx, sy);
    cairo_set_source_surface(layerCr, image, -sourceWidth / 2.0, -sourceHeight / 2.0);
    cairo_pattern_set_filter(cairo_get_source(layerCr), CAIRO_FILTER_BILINEAR);
    cairo_paint(layerCr);
    cairo_destroy(layerCr);
    cairo_surface_flush(drawn);
    cairo_surface_destroy(image);

    if (layer.shadow) PaintShadow(cr, drawn, *layer.shadow, layer.opacity, left, top);
    cairo_set_source_surface(cr, drawn, left, top);
    cairo_paint_with_alpha(cr, layer.opacity);
    cairo_surface_destroy(drawn);
}

}  // namespace Platform
