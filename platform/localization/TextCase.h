#pragma once

#include <string>
#include <string_view>

#include "platform/localization/TextModifier.h"

namespace Platform::Localization {

// Case changes by Unicode rules (ICU), so Cyrillic behaves as Latin.
class TextCase {
public:
    static std::string Apply(std::string_view text, TextModifier modifier);
};

}  // namespace Platform::Localization
