#include "common/masked/MaskedText.h"

#include <string>

namespace ZazeZode::Common::MaskedText {

Parts Split(std::string_view text) {
    Parts parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t bar = text.find('|', start);
        const std::string_view segment = text.substr(
            start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        if (parts.count < parts.part.size()) parts.part[parts.count] = segment;
        ++parts.count;
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return parts;
}

std::string_view TrimSpaces(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(spaces);
    return text.substr(first, last - first + 1);
}

std::optional<mpz_class> ParseBigInteger(std::string_view text) {
    text = TrimSpaces(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char ch : text) {
        if (ch < '0' || ch > '9') return std::nullopt;
    }
    mpz_class value(std::string(text), 10);
    if (negative) value = -value;
    return value;
}

}  // namespace ZazeZode::Common::MaskedText
