#include "platform/render/CairoImage.h"

#include <algorithm>
#include <cstdint>

namespace Platform {

namespace {

// (channel * 255 + a / 2) / a for every alpha, as a 16.16 multiplier.
struct Unpremultiply {
    std::uint32_t factor[256] = {};
    Unpremultiply() {
        for (std::uint32_t a = 1; a < 256; ++a) factor[a] = (255u << 16) / a;
    }
    std::uint8_t operator()(std::uint32_t channel, std::uint32_t a) const {
        return static_cast<std::uint8_t>(
            std::min<std::uint32_t>(255, (channel * factor[a] + (1u << 15)) >> 16));
    }
};

}  // namespace

Image ImageFromCairo(cairo_surface_t* surface) {
    static const Unpremultiply unpremultiply;
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    Image image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint8_t* out = image.Pixels().data();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x, out += 4) {
            const std::uint32_t pixel = row[x];
            const std::uint32_t a = pixel >> 24;
            if (a == 0) continue;
            out[0] = unpremultiply((pixel >> 16) & 0xFF, a);
            out[1] = unpremultiply((pixel >> 8) & 0xFF, a);
            out[2] = unpremultiply(pixel & 0xFF, a);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return image;
}

cairo_surface_t* CairoFromImage(const Image& image) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.Width(), image.Height());
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const std::uint8_t* in = image.Pixels().data();
    for (int y = 0; y < image.Height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < image.Width(); ++x, in += 4) {
            const std::uint32_t a = in[3];
            const auto premultiply = [a](std::uint32_t channel) {
                return (channel * a + 127) / 255;
            };
            row[x] =
                a << 24 | premultiply(in[0]) << 16 | premultiply(in[1]) << 8 | premultiply(in[2]);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace Platform
