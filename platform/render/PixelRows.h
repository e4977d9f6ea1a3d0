#pragma once
// Rows of straight-alpha RGBA32 pixels (the byte order of Color) blended, filled and tinted
// on the CPU, to the results of SDL's software blits and fills.

#include <cstdint>
#include <cstring>

#include "platform/render/Color.h"

namespace Platform {

// A colour as one pixel of these rows.
inline std::uint32_t PixelOf(Color color) {
    static_assert(sizeof(std::uint32_t) == sizeof(Color), "a pixel is one RGBA32 colour");
    std::uint32_t pixel = 0;
    std::memcpy(&pixel, &color, sizeof pixel);
    return pixel;
}

// x / 255, truncated, for every x up to 255 * 255.
constexpr std::uint32_t Div255(std::uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

// Blends source over dest as SDL's blit of an untinted texture does: each channel (alpha
// taken as 255) becomes (s * a >> 8) + (d * (255 - a) >> 8), with a of 0 and 255 as skip and
// copy.
void BlendRow(const std::uint32_t* source, std::uint32_t* dest, int count);

// BlendRow of the texels at the given columns of a row of them: source[i] is
// texels[columns[i]].
void BlendGatheredRow(const std::uint32_t* texels, const int* columns, std::uint32_t* dest,
                      int count);

// Sets count pixels to the value, as the fill of an opaque colour or a clear does.
void FillRow(std::uint32_t* dest, int count, std::uint32_t value);

// Fills with a colour at straight alpha a (1..254) as SDL's blended fill of an RGBA surface
// does: each channel c becomes d * (255 - a) / 255 + c * a / 255, alpha taking a for c, every
// division truncating.
void BlendFillRow(std::uint32_t* dest, int count, Color color);

// Copies or blends source tinted by a colour as SDL's generic blit does: each channel, alpha
// too, multiplied by the tint's and divided by 255; blending, the colour then multiplied by
// its alpha and laid over dest as s + d * (255 - a) / 255, alpha as a + d * (255 - a) / 255,
// every division truncating. Source and dest may be the same row.
void TintRow(const std::uint32_t* source, std::uint32_t* dest, int count, Color tint, bool blend);

// Rows go eight pixels a step where the processor can (the default), else four, with the
// same pixels; for tests of both.
void UseWideRows(bool on);

}  // namespace Platform
