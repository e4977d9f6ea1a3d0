#include "common/format/CustomNumberFormat.h"

#include <array>
#include <cstdlib>

namespace ZazeZode::Common {

namespace {

constexpr std::string_view PerMille = "\u2030";

bool IsPerMilleAt(std::string_view pattern, std::size_t i) {
    return pattern[i] == PerMille[0] && pattern.substr(i, PerMille.size()) == PerMille;
}

// The length of the literal starting at `i`: a quoted run, an escaped character, or one
// character. Unterminated quotes run to the end, as the text was meant literally.
std::size_t LiteralLength(std::string_view pattern, std::size_t i) {
    const char ch = pattern[i];
    if (ch == '\'' || ch == '"') {
        const std::size_t end = pattern.find(ch, i + 1);
        return end == std::string_view::npos ? pattern.size() - i : end - i + 1;
    }
    if (ch == '\\') return i + 1 < pattern.size() ? 2 : 1;
    return 1;
}

// Up to three sections split at ';' outside quotes and escapes.
struct Sections {
    std::array<std::string_view, 3> parts{};
    std::size_t count = 0;

    std::string_view Get(std::size_t index) const { return parts[index]; }
    // An absent or empty section falls back to the first.
    std::size_t Find(std::size_t index) const {
        return index < count && !parts[index].empty() ? index : 0;
    }
};

Sections Split(std::string_view pattern) {
    Sections sections;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == ';') {
            if (sections.count < 2) {
                sections.parts[sections.count++] = pattern.substr(start, i - start);
                start = i + 1;
            } else {
                break;  // a fourth section is ignored
            }
            ++i;
            continue;
        }
        i += LiteralLength(pattern, i);
    }
    sections.parts[sections.count++] = pattern.substr(start, i - start);
    return sections;
}

struct Layout {
    int integerPlaceholders = 0;
    int fractionPlaceholders = 0;
    int firstIntegerZero = -1;  // index among the integer placeholders
    int lastFractionZero = 0;   // count of fraction places forced by '0'
    bool grouping = false;
    int scaleShift = 0;  // powers of ten from % (+2), per mille (+3), scaling commas (-3)
    bool scientific = false;
    int exponentDigits = 0;
    bool exponentAlwaysSigned = false;
};

bool IsExponentAt(std::string_view pattern, std::size_t i) {
    if (pattern[i] != 'E' && pattern[i] != 'e') return false;
    std::size_t next = i + 1;
    if (next < pattern.size() && (pattern[next] == '+' || pattern[next] == '-')) ++next;
    return next < pattern.size() && pattern[next] == '0';
}

// Where the exponent's own characters end, starting at its letter.
std::size_t ExponentEnd(std::string_view pattern, std::size_t i) {
    std::size_t next = i + 1;
    if (pattern[next] == '+' || pattern[next] == '-') ++next;
    while (next < pattern.size() && pattern[next] == '0') ++next;
    return next;
}

Layout Scan(std::string_view pattern) {
    Layout layout;
    bool inFraction = false;
    int pendingCommas = 0;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char ch = pattern[i];
        if (layout.scientific) {
            i += LiteralLength(pattern, i);
            continue;
        }
        if (ch == '0' || ch == '#') {
            if (!inFraction) {
                if (pendingCommas > 0) layout.grouping = true;
                pendingCommas = 0;
                if (ch == '0' && layout.firstIntegerZero < 0) {
                    layout.firstIntegerZero = layout.integerPlaceholders;
                }
                ++layout.integerPlaceholders;
            } else {
                ++layout.fractionPlaceholders;
                if (ch == '0') layout.lastFractionZero = layout.fractionPlaceholders;
            }
        } else if (ch == '.') {
            if (!inFraction) {
                layout.scaleShift -= 3 * pendingCommas;
                pendingCommas = 0;
                inFraction = true;
            }
        } else if (ch == ',') {
            if (!inFraction && layout.integerPlaceholders > 0) ++pendingCommas;
        } else if (ch == '%') {
            layout.scaleShift += 2;
        } else if (IsPerMilleAt(pattern, i)) {
            layout.scaleShift += 3;
            i += PerMille.size();
            continue;
        } else if (IsExponentAt(pattern, i)) {
            if (!inFraction) layout.scaleShift -= 3 * pendingCommas;
            pendingCommas = 0;
            layout.scientific = true;
            layout.exponentAlwaysSigned = pattern[i + 1] == '+';
            const std::size_t end = ExponentEnd(pattern, i);
            std::size_t zeros = end - i - 1;
            if (pattern[i + 1] == '+' || pattern[i + 1] == '-') --zeros;
            layout.exponentDigits = static_cast<int>(zeros);
            i = end;
            continue;
        }
        i += LiteralLength(pattern, i);
    }
    if (!inFraction) layout.scaleShift -= 3 * pendingCommas;
    return layout;
}

void Round(DecimalDigits& number, const Layout& layout) {
    if (number.IsZero()) return;
    if (layout.scientific) {
        number.RoundTo(std::max(1, layout.integerPlaceholders + layout.fractionPlaceholders));
    } else {
        number.Scale += layout.scaleShift;
        number.RoundTo(number.Scale + layout.fractionPlaceholders);
    }
}

std::string Emit(const DecimalDigits& number, std::string_view pattern, const Layout& layout,
                 bool writeSign, const NumberCulture& culture) {
    const std::string& digits = number.Digits;
    const int length = static_cast<int>(digits.size());
    auto digitAt = [&](int index) { return index >= 0 && index < length ? digits[index] : '0'; };

    // Integer and fraction digits as they will show, before placing them in the pattern.
    std::string integerDigits;
    std::string fractionDigits;
    int exponent = 0;
    if (layout.scientific) {
        const int integerCount = std::max(1, layout.integerPlaceholders);
        if (!number.IsZero()) exponent = number.Scale - integerCount;
        for (int k = 0; k < integerCount; ++k) integerDigits += digitAt(k);
        for (int k = integerCount; k < length && k - integerCount < layout.fractionPlaceholders;
             ++k) {
            fractionDigits += digits[static_cast<std::size_t>(k)];
        }
        const std::size_t first = integerDigits.find_first_not_of('0');
        integerDigits.erase(0, first == std::string::npos ? integerDigits.size() : first);
    } else if (number.Scale > 0) {
        // Digits up to the point, then zeros where the digits end before it.
        const int shown = std::min(number.Scale, length);
        integerDigits.assign(digits, 0, static_cast<std::size_t>(shown));
        integerDigits.append(static_cast<std::size_t>(number.Scale - shown), '0');
        const int available = std::min(layout.fractionPlaceholders, length - number.Scale);
        if (available > 0) {
            fractionDigits.assign(digits, static_cast<std::size_t>(number.Scale),
                                  static_cast<std::size_t>(available));
        }
    } else {
        // Zeros between the point and the first digit.
        const int available = std::min(layout.fractionPlaceholders, length - number.Scale);
        for (int k = 0; k < available; ++k) fractionDigits += digitAt(number.Scale + k);
    }
    const int minimumInteger =
        layout.firstIntegerZero >= 0 ? layout.integerPlaceholders - layout.firstIntegerZero : 0;
    if (static_cast<int>(integerDigits.size()) < minimumInteger) {
        integerDigits.insert(0, static_cast<std::size_t>(minimumInteger) - integerDigits.size(),
                             '0');
    }
    if (static_cast<int>(fractionDigits.size()) < layout.lastFractionZero) {
        fractionDigits.append(
            static_cast<std::size_t>(layout.lastFractionZero) - fractionDigits.size(), '0');
    }

    std::string out;
    if (writeSign) out += culture.NegativeSign;
    const int integerCount = static_cast<int>(integerDigits.size());
    auto emitInteger = [&](int index) {
        out += integerDigits[static_cast<std::size_t>(index)];
        const int remaining = integerCount - 1 - index;
        if (layout.grouping && remaining > 0 && remaining % 3 == 0) out += culture.GroupSeparator;
    };
    auto emitAllInteger = [&] {
        for (int k = 0; k < integerCount; ++k) emitInteger(k);
    };

    int integerIndex = 0;
    int fractionIndex = 0;
    bool inFraction = false;
    bool exponentDone = false;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char ch = pattern[i];
        if (!exponentDone && (ch == '0' || ch == '#')) {
            if (!inFraction) {
                const int position = integerCount - layout.integerPlaceholders + integerIndex;
                if (integerIndex == 0) {
                    for (int k = 0; k <= position && k < integerCount; ++k) emitInteger(k);
                } else if (position >= 0) {
                    emitInteger(position);
                }
                ++integerIndex;
            } else {
                if (fractionIndex < static_cast<int>(fractionDigits.size())) {
                    out += fractionDigits[static_cast<std::size_t>(fractionIndex)];
                }
                ++fractionIndex;
            }
            ++i;
        } else if (!exponentDone && ch == '.') {
            if (!inFraction) {
                if (layout.integerPlaceholders == 0) emitAllInteger();
                if (!fractionDigits.empty()) out += culture.DecimalSeparator;
                inFraction = true;
            }
            ++i;
        } else if (ch == ',') {
            ++i;
        } else if (ch == '%') {
            out += culture.PercentSymbol;
            ++i;
        } else if (IsPerMilleAt(pattern, i)) {
            out += culture.PerMilleSymbol;
            i += PerMille.size();
        } else if (!exponentDone && layout.scientific && IsExponentAt(pattern, i)) {
            out += ch;
            if (exponent < 0) {
                out += culture.NegativeSign;
            } else if (layout.exponentAlwaysSigned) {
                out += '+';
            }
            std::string exponentText = std::to_string(std::abs(exponent));
            if (static_cast<int>(exponentText.size()) < layout.exponentDigits) {
                exponentText.insert(
                    0, static_cast<std::size_t>(layout.exponentDigits) - exponentText.size(), '0');
            }
            out += exponentText;
            exponentDone = true;
            i = ExponentEnd(pattern, i);
        } else if (ch == '\'' || ch == '"') {
            const std::size_t end = pattern.find(ch, i + 1);
            if (end == std::string_view::npos) {
                out += pattern.substr(i + 1);
                i = pattern.size();
            } else {
                out += pattern.substr(i + 1, end - i - 1);
                i = end + 1;
            }
        } else if (ch == '\\') {
            if (i + 1 < pattern.size()) out += pattern[i + 1];
            i += 2;
        } else {
            out += ch;
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string CustomNumberFormat::Apply(const DecimalDigits& number, std::string_view pattern,
                                      const NumberCulture& culture) {
    const Sections sections = Split(pattern);
    std::size_t section = number.IsZero()   ? sections.Find(2)
                          : number.Negative ? sections.Find(1)
                                            : 0;
    DecimalDigits rounded = number;
    Layout layout = Scan(sections.Get(section));
    Round(rounded, layout);
    if (rounded.IsZero() && !number.IsZero()) {
        // A value that rounds to zero is written by the zero section, as a zero.
        const std::size_t zeroSection = sections.Find(2);
        if (zeroSection != section) {
            section = zeroSection;
            layout = Scan(sections.Get(section));
        }
    }
    // A negative section writes its own sign; the first writes it for every negative value.
    const bool writeSign = section == 0 && rounded.Negative && !rounded.IsZero();
    return Emit(rounded, sections.Get(section), layout, writeSign, culture);
}

}  // namespace ZazeZode::Common
