#include "common/extensions/StringExtensions.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <vector>

namespace ZazeZode::Common {

namespace {

void AppendCodePoint(std::string& text, UChar32 c) {
    uint8_t buffer[U8_MAX_LENGTH];
    int32_t length = 0;
    UBool error = false;
    U8_APPEND(buffer, length, U8_MAX_LENGTH, c, error);
    if (!error)
        text.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

std::int32_t CountCodePoints(std::string_view text) {
    return static_cast<std::int32_t>(std::ranges::count_if(
        text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Without the leading white space (Unicode's definition).
std::string TrimStart(const std::string& text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t kept = 0;
    while (kept < length) {
        int32_t next = kept;
        UChar32 c = 0;
        U8_NEXT(bytes, next, length, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        kept = next;
    }
    return text.substr(static_cast<std::size_t>(kept));
}

}  // namespace

std::string StringExtensions::ToUpperFirst(std::string_view text) {
    if (text.empty()) return {};
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    int32_t next = 0;
    UChar32 first = 0;
    U8_NEXT(bytes, next, length, first);
    if (first < 0) return std::string(text);  // not UTF-8: left as it is
    std::string result;
    AppendCodePoint(result, u_toupper(first));
    result.append(text.substr(static_cast<std::size_t>(next)));
    return result;
}

std::string StringExtensions::SplitByUpper(std::string_view text) {
    std::string result;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        const int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c >= 0 && u_isupper(c)) result += ' ';
        result.append(
            text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    }
    return TrimStart(result);
}

std::int32_t StringExtensions::CharCount(std::string_view word, std::int32_t max,
                                         std::int32_t& count) {
    // A zero width would divide by zero below.
    max = std::max(max, 1);
    const std::int32_t length = CountCodePoints(word);
    const std::int32_t position = count % max;
    if (length + position + 1 >= max) count += max - position;
    count += length + 1;
    return count / max;
}

std::string StringExtensions::Wrap(std::string_view text, std::int32_t max) {
    std::vector<std::pair<std::int32_t, std::string>> lines;  // (line key, words)
    std::int32_t count = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        const std::int32_t key = CharCount(word, max, count);
        const auto line =
            std::ranges::find(lines, key, &std::pair<std::int32_t, std::string>::first);
        if (line == lines.end()) {
            lines.emplace_back(key, std::string(word));
        } else {
            line->second += ' ';
            line->second += word;
        }
    }
    std::string result;
    for (const auto& [key, words] : lines) {
        if (!result.empty()) result += '\n';
        result += words;
    }
    return result;
}

}  // namespace ZazeZode::Common
