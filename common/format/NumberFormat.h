#pragma once
// Numbers as text by numeric format strings, the one number formatter of the game.
//
// Standard formats are a letter and an optional precision: D (integers: minimum digits),
// F (fixed, 2 decimals by default), N (F with digit groups), P (times 100, then " %"),
// E (scientific, 6 decimals, three exponent digits), G or R or an empty format (general:
// the shortest text that reads back, scientific from 10^15 for doubles and 10^7 for floats,
// or below 10^-4). Custom formats are patterns of 0 (digit or zero), # (digit if any),
// . (decimal point), , (digit groups, or thousands scaling just before the point),
// %, per mille, E+0 style exponents, 'quoted' and \escaped literals, and up to three
// sections "positive;negative;zero" (a value that rounds to zero takes the zero section).
//
// Doubles enter custom formats with 15 significant digits and floats with 7, and every
// rounding is of halves away from zero on decimal digits, so 1.005 under "0.00" is 1.01.
// Standard formats with a precision round the exact binary value. Not-a-number and the
// infinities are written with the culture's symbols under every format. An unknown
// standard letter, or D on a fractional type, throws FormatError.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/format/NumberCulture.h"

namespace ZazeZode::Common {

class NumberFormat {
public:
    template <class T>
    requires std::is_arithmetic_v<T> &&(!std::same_as<T, bool>)static std::string
        Format(T value, std::string_view format,
               const NumberCulture& culture = NumberCulture::Invariant()) {
        if constexpr (std::same_as<T, float>) {
            return FormatFloat(value, format, culture);
        } else if constexpr (std::is_floating_point_v<T>) {
            return FormatDouble(static_cast<double>(value), format, culture);
        } else if constexpr (std::is_signed_v<T>) {
            return FormatSigned(static_cast<std::int64_t>(value), format, culture);
        } else {
            return FormatUnsigned(static_cast<std::uint64_t>(value), format, culture);
        }
    }

    // An integer of any size given as its decimal text ("-12345"); FormatError when the text
    // is not one.
    static std::string FormatIntegerText(std::string_view decimal, std::string_view format,
                                         const NumberCulture& culture = NumberCulture::Invariant());

private:
    static std::string FormatDouble(double value, std::string_view format,
                                    const NumberCulture& culture);
    static std::string FormatFloat(float value, std::string_view format,
                                   const NumberCulture& culture);
    static std::string FormatSigned(std::int64_t value, std::string_view format,
                                    const NumberCulture& culture);
    static std::string FormatUnsigned(std::uint64_t value, std::string_view format,
                                      const NumberCulture& culture);
};

}  // namespace ZazeZode::Common
