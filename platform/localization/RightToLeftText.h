#pragma once

#include <string>
#include <string_view>

namespace Platform::Localization {

// For a text drawn by a renderer without bidirectional support: the characters in reverse
// order, each run of digits and Latin letters kept in reading order.
class RightToLeftText {
public:
    static std::string Fix(std::string_view text);
};

}  // namespace Platform::Localization
