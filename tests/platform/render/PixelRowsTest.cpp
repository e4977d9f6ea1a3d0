// Rows blended and tinted many pixels a step give each pixel what the written rule gives it
// alone, whatever the row's length and start, over runs of clear, opaque and partly clear
// texels.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/render/PixelRows.h"

namespace Platform {
namespace {

// Checks row functions that work on many pixels at once against plain one-pixel versions of the
// same arithmetic. Row makes the input: alpha comes in runs of nine, clear, then opaque, then two
// runs of mixed values, with the seed shifting where they start. Blended, Tinted and Filled work
// out the expected pixels one by one. Both tests go through all cases with UseWideRows on and off;
// that setting outlives the call, so each test turns it on again at its end.
std::vector<std::uint32_t> Row(int count, int seed) {
    std::vector<std::uint32_t> row(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int run = (i + seed) / 9 % 4;
        const std::uint32_t alpha = run == 0   ? 0u
                                    : run == 1 ? 255u
                                               : std::uint32_t(i * 37 + seed) % 256;
        row[std::size_t(i)] = (alpha << 24) | (std::uint32_t(i * 53 + seed * 7) % 0x1000000u);
    }
    return row;
}

// Takes k from 0 to 3, counted from the lowest byte; 3 is the alpha.
std::uint32_t Channel(std::uint32_t pixel, int k) {
    return (pixel >> (8 * k)) & 255u;
}

std::uint32_t Blended(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    // Clear and opaque texels need their own exits, because the shift by 8 below is not exact at
    // the ends: 255 * 255 >> 8 is 254, not 255.
    if (a == 0) return d;
    if (a == 255) return s;
    std::uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        const std::uint32_t sc = k == 3 ? 255u : Channel(s, k);
        // Both products are cut down separately before they are added. With alpha 128, 200 over
        // 100 gives 100 + 49 = 149. The sum stays below 256, so no channel spills into the next.
        out |= (((sc * a) >> 8) + ((Channel(d, k) * (255 - a)) >> 8)) << (8 * k);
    }
    return out;
}

std::uint32_t Tinted(std::uint32_t s, std::uint32_t d, Color tint, bool blend) {
    const std::uint32_t t[4] = {tint.r, tint.g, tint.b, tint.a};
    std::uint32_t c[4];
    // The alpha is tinted along with the colours, and the blending below uses the tinted one. It
    // divides by 255 where Blended shifts by 8, and the two differ: 255 at alpha 128 is 128 here
    // and 127 there.
    for (int k = 0; k < 4; ++k) c[k] = Channel(s, k) * t[k] / 255;
    std::uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        std::uint32_t value = c[k];
        if (blend) {
            const std::uint32_t a = c[3];
            const std::uint32_t over = k == 3 ? a : c[k] * a / 255;
            // Without blend the tinted texel simply replaces d. With it, a 200 tinted by 102
            // becomes 80; at alpha 176 over 100 that gives 55 + 30 = 85.
            value = over + Channel(d, k) * (255 - a) / 255;
        }
        out |= value << (8 * k);
    }
    return out;
}

std::uint32_t Filled(std::uint32_t d, Color color) {
    const std::uint32_t c[4] = {color.r, color.g, color.b, color.a};
    const std::uint32_t a = color.a;
    std::uint32_t out = 0;
    for (int k = 0; k < 4; ++k) {
        // The alpha is added as it is, not multiplied by itself. Even alpha 1 counts: black at 1
        // over a 200 leaves 200 * 254 / 255 = 199.
        const std::uint32_t add = k == 3 ? a : c[k] * a / 255;
        out |= (Channel(d, k) * (255 - a) / 255 + add) << (8 * k);
    }
    return out;
}

TEST(PixelRows, WholeRowsGiveThePixelsOfOneAtATime) {
    // Opaque white must leave texels as they are. With alpha 1 only opaque texels keep any alpha,
    // since 254 * 1 / 255 is 0, and a blended row then keeps its backdrop there.
    const std::vector<Color> tints = {{255, 255, 255, 255},
                                      {16, 21, 28, 176},
                                      {102, 186, 107, 255},
                                      {255, 0, 128, 254},
                                      {0, 0, 0, 1}};
    for (const bool wide : {true, false}) {
        UseWideRows(wide);
        SCOPED_TRACE(wide ? "wide" : "narrow");
        // The lengths lie on and around 4, 8 and 16, so that rows with and without leftover pixels
        // are covered.
        for (const int count : {1, 3, 4, 7, 8, 9, 15, 16, 17, 31, 64, 101}) {
            for (const int start : {0, 1, 5}) {
                SCOPED_TRACE(testing::Message() << count << " from " << start);
                const std::vector<std::uint32_t> source = Row(count + start, count);
                const std::vector<std::uint32_t> backdrop = Row(count + start, count * 3 + 1);
                std::vector<std::uint32_t> whole = backdrop;
                std::vector<std::uint32_t> alone = backdrop;
                BlendRow(source.data() + start, whole.data() + start, count);
                for (int i = start; i < count + start; ++i) alone[i] = Blended(source[i], alone[i]);
                EXPECT_EQ(whole, alone) << "blended";
                whole = backdrop;
                // The value replaces the pixels without blending, though its top byte is not 255.
                // The pixels before start in alone still equal the backdrop, so the comparison
                // also finds writes ahead of the row.
                FillRow(whole.data() + start, count, 0x80C0FFEEu);
                for (int i = start; i < count + start; ++i) alone[i] = 0x80C0FFEEu;
                EXPECT_EQ(whole, alone) << "filled, and nothing around";
                for (const Color fill :
                     {Color{16, 21, 28, 64}, Color{255, 0, 128, 254}, Color{0, 0, 0, 1}}) {
                    SCOPED_TRACE(testing::Message() << "fill " << fill.ToHex());
                    alone = backdrop;
                    for (int i = start; i < count + start; ++i)
                        alone[i] = Filled(backdrop[i], fill);
                    whole = backdrop;
                    BlendFillRow(whole.data() + start, count, fill);
                    EXPECT_EQ(whole, alone) << "filled over the row";
                }
                for (const Color& tint : tints) {
                    for (const bool blend : {false, true}) {
                        SCOPED_TRACE(testing::Message()
                                     << tint.ToHex() << (blend ? " blended" : ""));
                        whole = backdrop;
                        alone = backdrop;
                        TintRow(source.data() + start, whole.data() + start, count, tint, blend);
                        for (int i = start; i < count + start; ++i) {
                            alone[i] = Tinted(source[i], alone[i], tint, blend);
                        }
                        EXPECT_EQ(whole, alone);
                    }
                }
            }
        }
    }
    // Reached even after failures, since the checks above are EXPECTs, which do not leave the
    // test.
    UseWideRows(true);
}

// A picture drawn larger, smaller or mirrored names its texels' columns for each pixel.
TEST(PixelRows, GatheredRowsBlendTheTexelsTheirColumnsName) {
    const std::vector<std::uint32_t> texels = Row(90, 4);
    for (const bool wide : {true, false}) {
        UseWideRows(wide);
        SCOPED_TRACE(wide ? "wide" : "narrow");
        for (const int count : {1, 7, 8, 9, 16, 23, 70, 130}) {
            for (const int step : {1, 3, -2, 0}) {
                SCOPED_TRACE(testing::Message() << count << " every " << step << "/2");
                std::vector<int> columns(static_cast<std::size_t>(count));
                for (int i = 0; i < count; ++i) {
                    // Step 1 names each column twice (45, 45, 46, 46), 3 skips some (45, 46, 48,
                    // 49), -2 runs backwards and 0 stays at 45. Long rows would leave the 90
                    // texels, so the clamp repeats the first or last column there.
                    columns[std::size_t(i)] = std::clamp(45 + i * step / 2, 0, 89);
                }
                const std::vector<std::uint32_t> backdrop = Row(count, count + 11);
                std::vector<std::uint32_t> whole = backdrop;
                std::vector<std::uint32_t> alone = backdrop;
                BlendGatheredRow(texels.data(), columns.data(), whole.data(), count);
                for (int i = 0; i < count; ++i) {
                    alone[std::size_t(i)] = Blended(texels[std::size_t(columns[std::size_t(i)])],
                                                    alone[std::size_t(i)]);
                }
                EXPECT_EQ(whole, alone);
            }
        }
    }
    UseWideRows(true);
}

}  // namespace
}  // namespace Platform
