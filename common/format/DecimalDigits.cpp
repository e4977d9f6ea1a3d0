#include "common/format/DecimalDigits.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace ZazeZode::Common {

namespace {

// Largest count of significant digits a double's exact decimal expansion can have.
constexpr int MaxExactDigits = 767;

void TrimTrailingZeros(DecimalDigits& number) {
    while (!number.Digits.empty() && number.Digits.back() == '0') number.Digits.pop_back();
    if (number.Digits.empty()) number.Scale = 0;
}

// From the form to_chars writes in scientific notation: "d[.ddd]e(+|-)xx".
DecimalDigits FromScientific(bool negative, const char* text, const char* end) {
    DecimalDigits number;
    number.Negative = negative;
    const char* e = text;
    while (e != end && *e != 'e') ++e;
    // The mantissa's digits without the point, trailing zeros trimmed.
    const char* last = e;
    while (last != text && (last[-1] == '0' || last[-1] == '.')) --last;
    if (last == text) return number;  // zero writes "0e+00": no significant digit
    number.Digits.reserve(static_cast<std::size_t>(last - text));
    number.Digits.push_back(*text);
    if (last - text > 2) number.Digits.append(text + 2, last);
    const char* exponentText = e + 1;
    if (exponentText != end && *exponentText == '+') ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, end, exponent);
    number.Scale = exponent + 1;
    return number;
}

template <class Float, class... Precision>
DecimalDigits Scientific(Float value, Precision... precision) {
    char buffer[MaxExactDigits + 32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific, precision...);
    return FromScientific(std::signbit(value), buffer, result.ptr);
}

}  // namespace

// For a normal number the shortest digits lie within half a unit of the binary value's last
// place, which is less than half a step of the 15-digit grid for doubles (7 digits for
// floats). So when they have no more digits than asked for, they are already the correctly
// rounded result, and far cheaper to find than a fixed precision. Subnormal numbers carry
// fewer bits and take the long way.
DecimalDigits DecimalDigits::Significant(double value, int digits) {
    if (digits >= 15 && std::isnormal(value)) {
        DecimalDigits shortest = Scientific(value);
        if (static_cast<int>(shortest.Digits.size()) <= digits) return shortest;
    }
    return Scientific(value, digits - 1);
}

DecimalDigits DecimalDigits::Significant(float value, int digits) {
    if (digits >= 7 && std::isnormal(value)) {
        DecimalDigits shortest = Scientific(value);
        if (static_cast<int>(shortest.Digits.size()) <= digits) return shortest;
    }
    return Scientific(value, digits - 1);
}

DecimalDigits DecimalDigits::Shortest(double value) {
    return Scientific(value);
}
DecimalDigits DecimalDigits::Shortest(float value) {
    return Scientific(value);
}

DecimalDigits DecimalDigits::Exact(double value) {
    return Scientific(value, MaxExactDigits - 1);
}

DecimalDigits DecimalDigits::Integer(std::uint64_t value) {
    DecimalDigits number;
    if (value == 0) return number;
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    number.Digits.assign(buffer, result.ptr);
    number.Scale = static_cast<int>(number.Digits.size());
    TrimTrailingZeros(number);
    return number;
}

DecimalDigits DecimalDigits::Integer(std::int64_t value) {
    // The magnitude in unsigned arithmetic, which the minimum needs.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    DecimalDigits number = Integer(magnitude);
    number.Negative = value < 0;
    return number;
}

std::optional<DecimalDigits> DecimalDigits::IntegerText(std::string_view text) {
    DecimalDigits number;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        number.Negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
    }
    const std::size_t first = text.find_first_not_of('0');
    if (first == std::string_view::npos) {
        number.Negative = false;
        return number;
    }
    number.Digits.assign(text.substr(first));
    number.Scale = static_cast<int>(number.Digits.size());
    TrimTrailingZeros(number);
    return number;
}

void DecimalDigits::RoundTo(int keep) {
    const int length = static_cast<int>(Digits.size());
    if (keep >= length) return;
    if (keep < 0) {
        Digits.clear();
        Scale = 0;
        return;
    }
    const bool up = Digits[static_cast<std::size_t>(keep)] >= '5';
    Digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && Digits[static_cast<std::size_t>(i)] == '9') {
            Digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++Digits[static_cast<std::size_t>(i)];
        } else {
            // Every kept digit carried over (or none was kept): one digit a place higher.
            Digits.insert(Digits.begin(), '1');
            ++Scale;
        }
    }
    TrimTrailingZeros(*this);
}

}  // namespace ZazeZode::Common
