#include "platform/render/EmojiDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Platform {

namespace {

// A premultiplied ARGB32 raster that cairo can read in place.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// The weights of the source pixels that cover each destination pixel along one axis.
struct Tap {
    int first = 0;
    std::vector<float> weights;
};

std::vector<Tap> AreaTaps(int from, int to) {
    std::vector<Tap> taps(static_cast<std::size_t>(to));
    const double scale = static_cast<double>(from) / to;
    for (int i = 0; i < to; ++i) {
        const double start = i * scale, end = (i + 1) * scale;
        Tap& tap = taps[static_cast<std::size_t>(i)];
        tap.first = static_cast<int>(std::floor(start));
        const int last = std::min(from - 1, static_cast<int>(std::ceil(end)) - 1);
        for (int s = tap.first; s <= last; ++s) {
            const double cover = std::min<double>(end, s + 1) - std::max<double>(start, s);
            tap.weights.push_back(static_cast<float>(cover / scale));
        }
    }
    return taps;
}

// Each destination pixel is the average of the source area it covers (both axes shrink).
Raster Shrink(const EmojiPicture& picture, int width, int height) {
    const std::vector<Tap> across = AreaTaps(picture.width, width);
    const std::vector<Tap> down = AreaTaps(picture.height, height);
    // Rows first: width x source height, four float channels.
    std::vector<float> rows(static_cast<std::size_t>(width) * picture.height * 4, 0.0f);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint32_t* source = &picture.pixels[static_cast<std::size_t>(y) * picture.width];
        float* out = &rows[static_cast<std::size_t>(y) * width * 4];
        for (int x = 0; x < width; ++x, out += 4) {
            const Tap& tap = across[static_cast<std::size_t>(x)];
            for (std::size_t k = 0; k < tap.weights.size(); ++k) {
                const std::uint32_t p = source[tap.first + static_cast<int>(k)];
                const float w = tap.weights[k];
                out[0] += w * static_cast<float>(p >> 24);
                out[1] += w * static_cast<float>((p >> 16) & 0xFF);
                out[2] += w * static_cast<float>((p >> 8) & 0xFF);
                out[3] += w * static_cast<float>(p & 0xFF);
            }
        }
    }
    Raster raster{width, height,
                  std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        const Tap& tap = down[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            float sum[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < tap.weights.size(); ++k) {
                const float* in =
                    &rows[(static_cast<std::size_t>(tap.first + static_cast<int>(k)) * width + x) *
                          4];
                for (int c = 0; c < 4; ++c) sum[c] += tap.weights[k] * in[c];
            }
            const auto channel = [&sum](int c) {
                return static_cast<std::uint32_t>(std::clamp(sum[c] + 0.5f, 0.0f, 255.0f));
            };
            const std::uint32_t a = channel(0);
            // Premultiplied colour never exceeds its alpha.
            raster.pixels[static_cast<std::size_t>(y) * width + x] =
                a << 24 | std::min(channel(1), a) << 16 | std::min(channel(2), a) << 8 |
                std::min(channel(3), a);
        }
    }
    return raster;
}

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

void DrawEmoji(cairo_t* cr, const EmojiPicture& picture, const ArtLayer& layer, int width,
               int height) {
    const double size = layer.textSize > 0.0f ? layer.textSize : std::min(width, height) * 0.75;
    const double scale = size / picture.height;
    // Shrinking is done here; growing is left to the bilinear filter.
    Raster source =
        scale < 1.0
            ? Shrink(picture, std::max(1, static_cast<int>(std::lround(picture.width * scale))),
                     std::max(1, static_cast<int>(std::lround(size))))
            : Raster{picture.width, picture.height, picture.pixels};
    const int sourceWidth = source.width, sourceHeight = source.height;
    cairo_surface_t* image = SurfaceOf(source.pixels.data(), sourceWidth, sourceHeight);

    // The picture alone on a clear layer just big enough for it and its shadow's blur, so the
    // shadow can be cut from it.
    const double drawnWidth = picture.width * scale, drawnHeight = size;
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
