#include "platform/render/Color.h"

#include <emmintrin.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Platform {

// The four channels side by side: widgets and sprites turn their colours into bytes for every
// draw. Each rounds half away from zero as lround does, without its call: a positive float's
// fraction is exact, so the comparison decides as lround would.
Color Color::FromFloats(float r, float g, float b, float a) {
    // max gives its second operand for NaN, so NaN lands on 0 as any value not above 0 does.
    const __m128 clamped =
        _mm_min_ps(_mm_max_ps(_mm_setr_ps(r, g, b, a), _mm_setzero_ps()), _mm_set1_ps(1.0f));
    const __m128 scaled = _mm_mul_ps(clamped, _mm_set1_ps(255.0f));
    const __m128i whole = _mm_cvttps_epi32(scaled);
    const __m128 fraction = _mm_sub_ps(scaled, _mm_cvtepi32_ps(whole));
    // The comparison's all-ones lanes are -1: subtracting them adds one.
    const __m128i rounded =
        _mm_sub_epi32(whole, _mm_castps_si128(_mm_cmpge_ps(fraction, _mm_set1_ps(0.5f))));
    const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(rounded, rounded), rounded);
    const auto packed = static_cast<std::uint32_t>(_mm_cvtsi128_si32(bytes));
    return Color{static_cast<std::uint8_t>(packed), static_cast<std::uint8_t>(packed >> 8),
                 static_cast<std::uint8_t>(packed >> 16), static_cast<std::uint8_t>(packed >> 24)};
}

std::optional<Color> Color::ParseHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const char* begin = text.data() + 1 + i * 2;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(begin, begin + 2, value, 16);
        if (error != std::errc{} || end != begin + 2) return std::nullopt;
        channels[i] = static_cast<std::uint8_t>(value);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", r, g, b, a);
}

}  // namespace Platform
