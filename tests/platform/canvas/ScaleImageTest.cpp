#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/canvas/ScaledTextureCache.h"

namespace CanvasTests {
namespace {

using namespace Platform;

// The scaler as it was before it filtered one axis at a time: every output pixel summing its
// taps in x and y together. The scaler may differ from it by rounding only.
Image ScaleTwoAxesAtOnce(const Image& image, const RectF& source, int width, int height) {
    struct Tap {
        int index;
        float weight;
    };
    const auto axisTaps = [](float start, float length, int limit, int count) {
        std::vector<std::vector<Tap>> taps(count);
        const float step = length / static_cast<float>(count);
        const int low = std::clamp(static_cast<int>(std::floor(start)), 0, limit - 1);
        const int high =
            std::clamp(static_cast<int>(std::ceil(start + length)) - 1, low, limit - 1);
        for (int i = 0; i < count; ++i) {
            if (step <= 1.0f) {
                const float centre = start + (static_cast<float>(i) + 0.5f) * step - 0.5f;
                const float fraction = centre - std::floor(centre);
                const int i0 = static_cast<int>(std::floor(centre));
                taps[i].push_back({std::clamp(i0, low, high), 1.0f - fraction});
                taps[i].push_back({std::clamp(i0 + 1, low, high), fraction});
                continue;
            }
            const float a = start + static_cast<float>(i) * step;
            const float b = a + step;
            for (int j = static_cast<int>(std::floor(a)); j < static_cast<int>(std::ceil(b)); ++j) {
                const float weight =
                    std::min(b, static_cast<float>(j + 1)) - std::max(a, static_cast<float>(j));
                if (weight > 0.0f) taps[i].push_back({std::clamp(j, low, high), weight / step});
            }
        }
        return taps;
    };
    Image out(width, height);
    const auto xs = axisTaps(source.x, source.width, image.Width(), width);
    const auto ys = axisTaps(source.y, source.height, image.Height(), height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (const Tap& ty : ys[y]) {
                for (const Tap& tx : xs[x]) {
                    const Color pixel = image.PixelAt(tx.index, ty.index);
                    const float weight = tx.weight * ty.weight * pixel.a;
                    r += pixel.r * weight;
                    g += pixel.g * weight;
                    b += pixel.b * weight;
                    a += weight;
                }
            }
            if (a > 0.0f) {
                const auto channel = [](float value) {
                    return static_cast<std::uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
                };
                out.SetPixel(x, y,
                             Color{channel(r / a), channel(g / a), channel(b / a), channel(a)});
            }
        }
    }
    return out;
}

// Noise with runs of transparent and of opaque pixels, and soft edges between; or, plain,
// rows of one colour each (a panel's gradient), some transparent, but for a column at the
// right edge.
Image Picture(int width, int height, unsigned seed, bool plainRows) {
    std::mt19937 random(seed);
    const auto byte = [&] { return static_cast<std::uint8_t>(random() & 0xFF); };
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const Color row{byte(), byte(), byte(), y % 3 == 0 ? std::uint8_t{0} : byte()};
        for (int x = 0; x < width; ++x) {
            const int band = (x / 3 + y / 5) % 4;
            const std::uint8_t alpha = band == 0 ? 0 : band == 1 ? 255 : byte();
            const bool edge = x == width - 1 && y % 2 == 0;
            image.SetPixel(x, y, plainRows && !edge ? row : Color{byte(), byte(), byte(), alpha});
        }
    }
    return image;
}

TEST(ScaleImageTest, MatchesFilteringBothAxesAtOnceWithinRounding) {
    struct Case {
        int pictureWidth, pictureHeight;
        RectF source;
        int width, height;
        bool plainRows = false;
    };
    const Case cases[] = {
        {64, 64, {0, 0, 64, 64}, 24, 24},               // down, a non-integer factor
        {64, 64, {0, 0, 64, 64}, 32, 16},               // down by whole factors, unlike per axis
        {16, 12, {0, 0, 16, 12}, 53, 37},               // up, non-integer
        {40, 30, {0, 0, 40, 30}, 17, 90},               // down along x, up along y
        {48, 48, {40, 0, 8, 8}, 23, 5},                 // a corner patch at the right edge
        {48, 48, {0, 40, 48, 8}, 100, 3},               // a strip along the bottom edge
        {30, 20, {7.5f, 3.25f, 11.5f, 9.75f}, 13, 29},  // fractional source edges
        {1, 1, {0, 0, 1, 1}, 9, 4},                     // a single pixel grown
        {50, 1, {0, 0, 50, 1}, 1, 1},                   // a row to one pixel
        {33, 47, {0, 0, 33, 47}, 1, 60},                // a single column
        {300, 200, {0, 0, 300, 200}, 7, 11},            // far down: long tap runs
        {96, 96, {32, 32, 32, 32}, 426, 716, true},     // a panel's middle stretched
        {96, 96, {60, 8, 36, 40}, 50, 23, true},        // rows plain but where the edge is read
        {96, 96, {0, 0, 96, 96}, 31, 29, true},
    };
    unsigned seed = 1;
    for (const Case& c : cases) {
        const Image picture = Picture(c.pictureWidth, c.pictureHeight, seed++, c.plainRows);
        const Image scaled = ScaleImage(picture, c.source, c.width, c.height);
        const Image expected = ScaleTwoAxesAtOnce(picture, c.source, c.width, c.height);
        ASSERT_EQ(scaled.Width(), c.width);
        ASSERT_EQ(scaled.Height(), c.height);
        int worst = 0;
        for (std::size_t i = 0; i < scaled.Pixels().size(); ++i) {
            worst = std::max(worst, std::abs(int(scaled.Pixels()[i]) - int(expected.Pixels()[i])));
        }
        EXPECT_LE(worst, 1) << c.pictureWidth << "x" << c.pictureHeight << " to " << c.width << "x"
                            << c.height;
    }
}

}  // namespace
}  // namespace CanvasTests
