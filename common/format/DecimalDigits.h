#pragma once
// A finite number as decimal digits, the common ground of every numeric format: the value is
// 0.Digits x 10^Scale, with no leading zeros in Digits, trailing zeros trimmed, and zero as
// empty Digits. Rounding is on these digits, halves away from zero.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ZazeZode::Common {

struct DecimalDigits {
    bool Negative = false;
    std::string Digits;
    int Scale = 0;

    // The value correctly rounded to that many significant digits (1 to 17); fastest at 15
    // for doubles and 7 for floats, the precisions of custom formats.
    static DecimalDigits Significant(double value, int digits);
    static DecimalDigits Significant(float value, int digits);
    // The fewest digits that read back as the same value.
    static DecimalDigits Shortest(double value);
    static DecimalDigits Shortest(float value);
    // Every digit of the binary value, so later rounding sees true halves.
    static DecimalDigits Exact(double value);
    static DecimalDigits Integer(std::int64_t value);
    static DecimalDigits Integer(std::uint64_t value);
    // An optionally signed run of decimal digits, as big integers write themselves.
    static std::optional<DecimalDigits> IntegerText(std::string_view text);

    bool IsZero() const { return Digits.empty(); }
    // Keeps the first `keep` digits, rounding on the next one; keep <= 0 can leave zero or a
    // single 1 one place higher.
    void RoundTo(int keep);
};

}  // namespace ZazeZode::Common
