#include "common/format/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "common/format/CustomNumberFormat.h"
#include "common/format/DecimalDigits.h"
#include "common/format/FormatError.h"

namespace ZazeZode::Common {

namespace {

enum class Source { Double, Float, Integer };

// The number in every form a format may ask for; only the one asked for is computed.
struct Input {
    Source source = Source::Integer;
    double doubleValue = 0;
    float floatValue = 0;
    DecimalDigits integer;

    DecimalDigits ForCustom() const {
        switch (source) {
            case Source::Double:
                return DecimalDigits::Significant(doubleValue, 15);
            case Source::Float:
                return DecimalDigits::Significant(floatValue, 7);
            case Source::Integer:
                break;
        }
        return integer;
    }
    DecimalDigits ForPrecision() const {
        switch (source) {
            case Source::Double:
                return DecimalDigits::Exact(doubleValue);
            case Source::Float:
                return DecimalDigits::Exact(static_cast<double>(floatValue));
            case Source::Integer:
                break;
        }
        return integer;
    }
    DecimalDigits ForShortest() const {
        switch (source) {
            case Source::Double:
                return DecimalDigits::Shortest(doubleValue);
            case Source::Float:
                return DecimalDigits::Shortest(floatValue);
            case Source::Integer:
                break;
        }
        return integer;
    }
    // Exponents from which the shortest general form turns scientific.
    int GeneralThreshold() const {
        switch (source) {
            case Source::Double:
                return 15;
            case Source::Float:
                return 7;
            case Source::Integer:
                break;
        }
        return 1 << 30;
    }
};

struct Standard {
    char letter;
    int precision;  // -1 when absent
};

// A letter and at most nine digits; anything else is a custom pattern.
std::optional<Standard> ParseStandard(std::string_view format) {
    if (format.empty()) return Standard{'G', -1};
    const char letter = format[0];
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z')))
        return std::nullopt;
    if (format.size() > 10) return std::nullopt;
    int precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char ch : format.substr(1)) {
            if (ch < '0' || ch > '9') return std::nullopt;
            precision = precision * 10 + (ch - '0');
        }
    }
    return Standard{letter, precision};
}

void AppendSign(std::string& out, const DecimalDigits& number, const NumberCulture& culture) {
    if (number.Negative && !number.IsZero()) out += culture.NegativeSign;
}

// Integer digits (grouped when asked), then exactly `decimals` fraction digits.
void AppendFixed(std::string& out, const DecimalDigits& number, int decimals, bool grouped,
                 const NumberCulture& culture) {
    const int length = static_cast<int>(number.Digits.size());
    auto digitAt = [&](int index) {
        return index >= 0 && index < length ? number.Digits[static_cast<std::size_t>(index)] : '0';
    };
    if (number.Scale <= 0) {
        out += '0';
    } else {
        for (int i = 0; i < number.Scale; ++i) {
            out += digitAt(i);
            const int remaining = number.Scale - 1 - i;
            if (grouped && remaining > 0 && remaining % 3 == 0) out += culture.GroupSeparator;
        }
    }
    if (decimals > 0) {
        out += culture.DecimalSeparator;
        for (int k = 0; k < decimals; ++k) out += digitAt(number.Scale + k);
    }
}

void AppendExponent(std::string& out, char letter, int exponent, int minimumDigits,
                    const NumberCulture& culture) {
    out += letter;
    out += exponent < 0 ? culture.NegativeSign : std::string("+");
    std::string digits = std::to_string(std::abs(exponent));
    if (static_cast<int>(digits.size()) < minimumDigits) {
        out.append(static_cast<std::size_t>(minimumDigits) - digits.size(), '0');
    }
    out += digits;
}

std::string FormatGeneral(DecimalDigits number, int precision, int threshold, char letter,
                          const NumberCulture& culture) {
    if (precision > 0) {
        number.RoundTo(precision);
        threshold = precision;
    }
    std::string out;
    if (number.IsZero()) return "0";
    AppendSign(out, number, culture);
    const int exponent = number.Scale - 1;
    const int length = static_cast<int>(number.Digits.size());
    if (exponent >= threshold || exponent < -4) {
        out += number.Digits[0];
        if (length > 1) {
            out += culture.DecimalSeparator;
            out.append(number.Digits, 1);
        }
        AppendExponent(out, letter == 'g' ? 'e' : 'E', exponent, 2, culture);
        return out;
    }
    AppendFixed(out, number, std::max(0, length - number.Scale), false, culture);
    return out;
}

std::string FormatStandard(const Input& input, Standard standard, const NumberCulture& culture) {
    const int precision = standard.precision;
    std::string out;
    switch (standard.letter) {
        case 'D':
        case 'd': {
            if (input.source != Source::Integer) {
                throw FormatError("Format D is for integers only");
            }
            const DecimalDigits& number = input.integer;
            AppendSign(out, number, culture);
            std::string digits = number.IsZero() ? std::string("0") : number.Digits;
            digits.append(static_cast<std::size_t>(number.Scale) > digits.size()
                              ? static_cast<std::size_t>(number.Scale) - digits.size()
                              : 0,
                          '0');
            if (precision > static_cast<int>(digits.size())) {
                out.append(static_cast<std::size_t>(precision) - digits.size(), '0');
            }
            out += digits;
            return out;
        }
        case 'F':
        case 'f':
        case 'N':
        case 'n': {
            const int decimals = precision < 0 ? 2 : precision;
            DecimalDigits number = input.ForPrecision();
            number.RoundTo(number.Scale + decimals);
            AppendSign(out, number, culture);
            AppendFixed(out, number, decimals, standard.letter == 'N' || standard.letter == 'n',
                        culture);
            return out;
        }
        case 'P':
        case 'p': {
            const int decimals = precision < 0 ? 2 : precision;
            DecimalDigits number = input.ForPrecision();
            if (!number.IsZero()) number.Scale += 2;
            number.RoundTo(number.Scale + decimals);
            AppendSign(out, number, culture);
            AppendFixed(out, number, decimals, true, culture);
            out += ' ';
            out += culture.PercentSymbol;
            return out;
        }
        case 'E':
        case 'e': {
            const int decimals = precision < 0 ? 6 : precision;
            DecimalDigits number = input.ForPrecision();
            number.RoundTo(decimals + 1);
            AppendSign(out, number, culture);
            const int exponent = number.IsZero() ? 0 : number.Scale - 1;
            DecimalDigits mantissa = number;
            mantissa.Scale = number.IsZero() ? 0 : 1;
            AppendFixed(out, mantissa, decimals, false, culture);
            AppendExponent(out, standard.letter, exponent, 3, culture);
            return out;
        }
        case 'G':
        case 'g':
            if (precision > 0) {
                return FormatGeneral(input.ForPrecision(), precision, 0, standard.letter, culture);
            }
            return FormatGeneral(input.ForShortest(), 0, input.GeneralThreshold(), standard.letter,
                                 culture);
        case 'R':
        case 'r':
            return FormatGeneral(input.ForShortest(), 0, input.GeneralThreshold(), 'G', culture);
        default:
            throw FormatError(std::string("Unknown numeric format '") + standard.letter + "'");
    }
}

std::string Apply(const Input& input, std::string_view format, const NumberCulture& culture) {
    if (const std::optional<Standard> standard = ParseStandard(format)) {
        return FormatStandard(input, *standard, culture);
    }
    return CustomNumberFormat::Apply(input.ForCustom(), format, culture);
}

std::optional<std::string> NonFinite(double value, const NumberCulture& culture) {
    if (std::isnan(value)) return culture.NaNSymbol;
    if (std::isinf(value)) {
        return value > 0 ? culture.PositiveInfinitySymbol : culture.NegativeInfinitySymbol;
    }
    return std::nullopt;
}

}  // namespace

std::string NumberFormat::FormatDouble(double value, std::string_view format,
                                       const NumberCulture& culture) {
    if (std::optional<std::string> text = NonFinite(value, culture)) return *text;
    Input input;
    input.source = Source::Double;
    input.doubleValue = value;
    return Apply(input, format, culture);
}

std::string NumberFormat::FormatFloat(float value, std::string_view format,
                                      const NumberCulture& culture) {
    if (std::optional<std::string> text = NonFinite(value, culture)) return *text;
    Input input;
    input.source = Source::Float;
    input.floatValue = value;
    return Apply(input, format, culture);
}

std::string NumberFormat::FormatSigned(std::int64_t value, std::string_view format,
                                       const NumberCulture& culture) {
    Input input;
    input.integer = DecimalDigits::Integer(value);
    return Apply(input, format, culture);
}

std::string NumberFormat::FormatUnsigned(std::uint64_t value, std::string_view format,
                                         const NumberCulture& culture) {
    Input input;
    input.integer = DecimalDigits::Integer(value);
    return Apply(input, format, culture);
}

std::string NumberFormat::FormatIntegerText(std::string_view decimal, std::string_view format,
                                            const NumberCulture& culture) {
    std::optional<DecimalDigits> digits = DecimalDigits::IntegerText(decimal);
    if (!digits) throw FormatError("Not an integer: " + std::string(decimal));
    Input input;
    input.integer = std::move(*digits);
    return Apply(input, format, culture);
}

}  // namespace ZazeZode::Common
