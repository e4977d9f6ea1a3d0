#include "common/extensions/ParseExtensions.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <algorithm>
#include <cctype>

namespace ZazeZode::Common {

namespace {

struct NumberCulture {
    std::string decimalSeparator;
    std::string groupSeparator;
};

enum Style : unsigned {
    Blanks = 1,
    Sign = 2,
    DecimalPoint = 4,
    Thousands = 8,
    Exponent = 16,
};
constexpr unsigned IntegerStyle = Blanks | Sign;
constexpr unsigned FloatStyle = Blanks | Sign | DecimalPoint | Exponent;

const NumberCulture& Invariant() {
    static const NumberCulture culture{".", ","};
    return culture;
}

NumberCulture FromIcu(const char* locale, NumberCulture fallback) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale(locale), status);
    if (U_FAILURE(status)) return fallback;
    NumberCulture culture;
    symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol)
        .toUTF8String(culture.decimalSeparator);
    symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol)
        .toUTF8String(culture.groupSeparator);
    if (culture.decimalSeparator.empty()) return fallback;
    return culture;
}

const NumberCulture& French() {
    static const NumberCulture culture = FromIcu("fr_FR", {",", "\u202F"});
    return culture;
}

bool IsBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool Take(std::string_view& text, std::string_view token) {
    if (token.empty() || !text.starts_with(token)) return false;
    text.remove_prefix(token.size());
    return true;
}

// Checks the text against the culture and style and writes it in the plain form
// from_chars reads ("-12.5e3"); nothing else (no "inf", no hexadecimal) gets through.
bool Normalize(std::string_view text, const NumberCulture& culture, unsigned style,
               std::string& plain) {
    plain.clear();
    if (style & Blanks) {
        while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
        while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    }
    if (style & Sign) {
        if (Take(text, "-")) {
            plain += '-';
        } else {
            Take(text, "+");
        }
    }
    std::size_t digits = 0;
    while (!text.empty()) {
        if (IsDigit(text.front())) {
            plain += text.front();
            text.remove_prefix(1);
            ++digits;
        } else if ((style & Thousands) && digits > 0 && Take(text, culture.groupSeparator)) {
        } else {
            break;
        }
    }
    if ((style & DecimalPoint) && Take(text, culture.decimalSeparator)) {
        plain += '.';
        while (!text.empty() && IsDigit(text.front())) {
            plain += text.front();
            text.remove_prefix(1);
            ++digits;
        }
    }
    if (digits == 0) return false;
    if ((style & Exponent) && !text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        text.remove_prefix(1);
        plain += 'e';
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            plain += text.front();
            text.remove_prefix(1);
        }
        std::size_t exponentDigits = 0;
        while (!text.empty() && IsDigit(text.front())) {
            plain += text.front();
            text.remove_prefix(1);
            ++exponentDigits;
        }
        if (exponentDigits == 0) return false;
    }
    return text.empty();
}

template <class T>
bool Convert(const std::string& plain, T& value) {
    const char* end = plain.data() + plain.size();
    T parsed{};
    const auto [stop, error] = std::from_chars(plain.data(), end, parsed);
    if (error != std::errc() || stop != end) return false;
    value = parsed;
    return true;
}

template <class T>
bool TryNumber(std::string_view text, const NumberCulture& culture, unsigned style, T& value) {
    std::string plain;
    return Normalize(text, culture, style, plain) && Convert(plain, value);
}

}  // namespace

std::string_view ParseExtensions::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::int32_t ParseExtensions::IntParse(std::string_view text) {
    std::int32_t value = 0;
    return TryIntParse(text, value) ? value : 0;
}

bool ParseExtensions::TryIntParse(std::string_view text, std::int32_t& value) {
    value = 0;
    return TryNumber(text, Invariant(), IntegerStyle, value);
}

float ParseExtensions::FloatParse(std::string_view text) {
    float value = 0.0f;
    return TryFloatParse(text, value) ? value : 0.0f;
}

bool ParseExtensions::TryFloatParse(std::string_view text, float& value) {
    value = 0.0f;
    return TryNumber(text, Invariant(), FloatStyle | Thousands, value) ||
           TryNumber(text, French(), DecimalPoint, value);
}

bool ParseExtensions::BoolParse(std::string_view text) {
    bool value = false;
    return TryBoolParse(text, value) && value;
}

bool ParseExtensions::TryBoolParse(std::string_view text, bool& value) {
    value = false;
    const std::string_view trimmed = Trim(text);
    const auto equals = [trimmed](std::string_view word) {
        return std::ranges::equal(trimmed, word, [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
    };
    if (equals("true")) {
        value = true;
        return true;
    }
    return equals("false");
}

}  // namespace ZazeZode::Common
