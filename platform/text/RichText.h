#pragma once
// The rich-text subset labels understand, parsed into styled spans:
//   <color=#RRGGBB> <color=#RRGGBBAA> <color=name> ... </color>   (names: black, white, red,
//       green, blue, yellow, orange, purple, grey/gray); colours nest
//   <b> ... </b>          bold face
//   <nobr> ... </nobr>    no line break inside
//   <br>                  a line break, like "\n"
// Anything else in angle brackets, and a tag that is malformed, is shown as it stands.
// A closing tag with nothing open is dropped.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"

namespace Platform {

struct TextSpan {
    std::string text;
    std::optional<Color> color;  // none: the label's own colour
    bool bold = false;
    bool noBreak = false;

    bool operator==(const TextSpan&) const = default;
};

// Neighbouring spans always differ in style. Without rich text the whole text is one span.
std::vector<TextSpan> ParseRichText(std::string_view text);
// Names and hex forms of <color=...>; empty for anything else.
std::optional<Color> ParseRichTextColor(std::string_view value);

}  // namespace Platform
