#include "common/extensions/StringColorExtensions.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

#include <functional>
#include <set>
#include <vector>

#include "platform/log/Log.h"

namespace ZazeZode::Common {

namespace {

bool IsAsciiAlphanumeric(UChar32 c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// ICU reads a backslash before any non-alphanumeric character as that character, inside
// and outside a set; letters and digits are literals as they stand.
void AppendLiteral(std::string& pattern, UChar32 c) {
    if (c < 0x80 && !IsAsciiAlphanumeric(c)) pattern += '\\';
    icu::UnicodeString(c).toUTF8String(pattern);
}

std::vector<UChar32> CodePoints(std::string_view text) {
    std::vector<UChar32> points;
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        points.push_back(c < 0 ? 0xFFFD : c);
    }
    return points;
}

// The marker's distinct characters as the members of a set.
std::string MarkerSet(std::string_view marker) {
    std::string members;
    std::set<UChar32> seen;
    for (UChar32 c : CodePoints(marker)) {
        if (seen.insert(c).second) AppendLiteral(members, c);
    }
    return members;
}

struct Match {
    const icu::RegexMatcher& matcher;

    bool Matched(int32_t group) const {
        UErrorCode status = U_ZERO_ERROR;
        return matcher.start(group, status) >= 0 && U_SUCCESS(status);
    }
    std::string Group(int32_t group) const {
        UErrorCode status = U_ZERO_ERROR;
        std::string text;
        matcher.group(group, status).toUTF8String(text);
        return text;
    }
};

// Every match of the pattern replaced by what `replace` makes of it.
std::string ReplaceMatches(std::string_view text, const std::string& pattern,
                           const std::function<std::string(const Match&)>& replace) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString input = icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    icu::RegexMatcher matcher(icu::UnicodeString::fromUTF8(pattern), input, 0, status);
    if (U_FAILURE(status)) {
        Platform::Log::Error(Platform::LogTag("StringColorExtensions") + "Invalid pattern \"" +
                             pattern + "\": " + u_errorName(status));
        return std::string(text);
    }
    std::string result;
    int32_t copied = 0;
    while (matcher.find(status) && U_SUCCESS(status)) {
        const int32_t start = matcher.start(status);
        const int32_t end = matcher.end(status);
        if (end == start) continue;  // an empty match marks nothing
        input.tempSubStringBetween(copied, start).toUTF8String(result);
        result += replace(Match{matcher});
        copied = end;
    }
    input.tempSubString(copied).toUTF8String(result);
    return result;
}

}  // namespace

std::string StringColorExtensions::EscapeMarker(std::string_view marker) {
    std::string escaped;
    for (UChar32 c : CodePoints(marker)) AppendLiteral(escaped, c);
    return escaped;
}

std::string StringColorExtensions::GetRegex(std::string_view marker) {
    const std::string escaped = EscapeMarker(marker);
    return escaped + "([^" + MarkerSet(marker) + "]*)" + escaped;
}

std::string StringColorExtensions::GetRegexWithWord(std::string_view marker) {
    const std::string escaped = EscapeMarker(marker);
    return "(?:\\b(\\w+)([^\\s]+)\\s*)?" + escaped + "([^" + MarkerSet(marker) + "]*)" + escaped;
}

std::string StringColorExtensions::AddColorHex(std::string_view text, const std::string& hex,
                                               std::string_view marker) {
    return ReplaceMatches(text, GetRegex(marker), [&hex](const Match& match) {
        return "<color=" + hex + ">" + match.Group(1) + "</color>";
    });
}

std::string StringColorExtensions::IgnoreColor(std::string_view text, std::string_view marker) {
    return ReplaceMatches(text, GetRegex(marker),
                          [](const Match& match) { return match.Group(1); });
}

std::string StringColorExtensions::DontBrake(std::string_view text, std::string_view marker,
                                             bool preserveMarker) {
    return ReplaceMatches(text, GetRegexWithWord(marker), [&](const Match& match) {
        std::string result = "<nobr>";
        if (match.Matched(1)) result += match.Group(1) + match.Group(2) + " ";
        const std::string inner = match.Group(3);
        result += preserveMarker ? std::string(marker) + inner + std::string(marker) : inner;
        return result + "</nobr>";
    });
}

}  // namespace ZazeZode::Common
