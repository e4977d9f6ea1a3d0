#pragma once
// Rich-text markup from marked texts: a marker such as "*" encloses a span ("tap *here*"),
// which is coloured, unmarked, or kept on one line with the word before it. Patterns are
// ICU regular expressions, so words and blanks are Unicode-aware (Cyrillic included). A
// marker that yields no valid pattern (the empty one) marks nothing: the text comes back
// unchanged and the fault is logged.

#include <string>
#include <string_view>

#include "common/extensions/ColorExtensions.h"

namespace ZazeZode::Common {

class StringColorExtensions {
public:
    // marker, a captured run of characters other than the marker's, marker.
    static std::string GetRegex(std::string_view marker);
    // An optional preceding word (groups 1 and 2, with the blanks after it), then the
    // marked span (group 3).
    static std::string GetRegexWithWord(std::string_view marker);

    template <ColorLike C>
    static std::string AddColor(std::string_view text, const C& color, std::string_view marker) {
        return AddColorHex(text, ColorExtensions::ToHex(color), marker);
    }
    template <ColorLike C>
    static std::string SetColor(std::string_view text, const C& color) {
        return "<color=" + ColorExtensions::ToHex(color) + ">" + std::string(text) + "</color>";
    }
    static std::string IgnoreColor(std::string_view text, std::string_view marker);
    static std::string DontBrake(std::string_view text, std::string_view marker,
                                 bool preserveMarker);

    // A marker's characters written as literals of a pattern.
    static std::string EscapeMarker(std::string_view marker);

private:
    static std::string AddColorHex(std::string_view text, const std::string& hex,
                                   std::string_view marker);
};

}  // namespace ZazeZode::Common
