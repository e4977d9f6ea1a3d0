/*
 * Finds and reads the number in a price by walking Unicode code points instead of bytes, so
 * currency signs and digits of other scripts are handled whole. Split cuts the text by byte
 * offsets, and Read takes a number such as the one Split returns, turns it into digit and
 * separator marks, picks the decimal point and parses the rest.
 */
#include "services/purchasing/PriceText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <charconv>
#include <cstdint>
#include <vector>

namespace ZazeZode::Modules::Purchasing {

namespace {

struct CodePoint {
    UChar32 value;
    std::size_t offset;  // of its first byte
    std::size_t length;
};

std::vector<CodePoint> Decode(std::string_view text) {
    std::vector<CodePoint> points;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto size = static_cast<std::int32_t>(text.size());
    std::int32_t at = 0;
    while (at < size) {
        const std::int32_t start = at;
        UChar32 c = 0;
        // U8_NEXT moves at past the character and sets c negative for ill-formed bytes, which is
        // why the checks below test for values under zero.
        U8_NEXT(bytes, at, size, c);
        points.push_back(
            {c, static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)});
    }
    return points;
}

bool IsNumber(UChar32 c) {
    if (c < 0) return false;
    const std::int8_t type = u_charType(c);
    return type == U_DECIMAL_DIGIT_NUMBER || type == U_LETTER_NUMBER || type == U_OTHER_NUMBER;
}

bool IsSeparator(UChar32 c) {
    // Arabic texts have their own decimal and group marks.
    return c == '.' || c == ',' || c == '\'' || c == 0x2019 || c == 0x066B || c == 0x066C ||
           (c >= 0 && u_isUWhiteSpace(c));
}

}  // namespace

std::optional<PriceText::Parts> PriceText::Split(std::string_view text) {
    const std::vector<CodePoint> points = Decode(text);
    // points.size() means no digit found yet; the test after the loop relies on it.
    std::size_t first = points.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!IsNumber(points[i].value)) continue;
        if (first == points.size()) first = i;
        last = i;
    }
    if (first == points.size()) return std::nullopt;
    // Offsets are bytes: in "€4.99" the sign takes three, so Number starts at byte 3 and runs to
    // byte 7.
    const std::size_t begin = points[first].offset;
    const std::size_t end = points[last].offset + points[last].length;
    return Parts{std::string(text.substr(0, begin)), std::string(text.substr(begin, end - begin)),
                 std::string(text.substr(end))};
}

double PriceText::Read(std::string_view number) {
    const std::vector<CodePoint> points = Decode(number);
    // Digits as their values; a separator as -1; anything else ends the number.
    std::vector<int> marks;
    for (const CodePoint& point : points) {
        // Decimal digits of any script give 0 to 9. A character like "½" counts as a number in
        // Split but has no digit value, so it ends the reading here.
        const std::int32_t digit = point.value >= 0 ? u_charDigitValue(point.value) : -1;
        if (digit >= 0 && digit <= 9) {
            marks.push_back(digit);
        } else if (IsSeparator(point.value)) {
            marks.push_back(-1);
        } else {
            break;
        }
    }
    std::size_t decimalPoint = marks.size();
    // Only the last separator is examined. "1,299.00" gives eight marks with the last separator at
    // 5 and two digits after it, so the text becomes "1299.00". In "1.299" three digits follow,
    // decimalPoint stays at marks.size() and no point is written.
    for (std::size_t i = marks.size(); i-- > 0;) {
        if (marks[i] != -1) continue;
        const std::size_t digitsAfter = marks.size() - i - 1;
        if (digitsAfter >= 1 && digitsAfter <= 2) decimalPoint = i;
        break;
    }
    std::string plain;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (i == decimalPoint) {
            plain.push_back('.');
        } else if (marks[i] >= 0) {
            plain.push_back(static_cast<char>('0' + marks[i]));
        }
    }
    double value = 0;
    // from_chars ignores the process locale and expects '.', and it leaves value at 0 when plain
    // is empty, as for a text starting with "$".
    std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return value;
}

}  // namespace ZazeZode::Modules::Purchasing
