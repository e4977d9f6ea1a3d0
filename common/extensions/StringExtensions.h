#pragma once
// Small text helpers. Texts are UTF-8; "characters" are Unicode code points, and letter
// case follows Unicode (ICU), so Cyrillic texts behave as Latin ones.

#include <cstdint>
#include <string>
#include <string_view>

namespace ZazeZode::Common {

class StringExtensions {
public:
    static bool IsNullOrEmpty(const char* text) { return text == nullptr || *text == '\0'; }
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

    // The first character in upper case.
    static std::string ToUpperFirst(std::string_view text);
    // A blank before every upper-case letter, leading blanks removed ("HelloWorld" gives
    // "Hello World").
    static std::string SplitByUpper(std::string_view text);

    // Word wrap to lines of at most `max` characters; a word longer than a line starts a
    // new line and shares it with the words after it. A width below 1 counts as 1.
    static std::string Wrap(std::string_view text, std::int32_t max);
    // One word's step of Wrap's running count; gives the word's line index.
    static std::int32_t CharCount(std::string_view word, std::int32_t max, std::int32_t& count);
};

}  // namespace ZazeZode::Common
