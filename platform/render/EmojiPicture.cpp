#include "platform/render/EmojiPicture.h"

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {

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

}  // namespace

// Each destination pixel is the average of the source area it covers (both axes shrink).
EmojiPicture EmojiPicture::Shrunk(int width, int height) const {
    const EmojiPicture& picture = *this;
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
    EmojiPicture raster{width, height,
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

}  // namespace Platform
