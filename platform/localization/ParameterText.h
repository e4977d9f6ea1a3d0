#pragma once

#include <string>
#include <string_view>

#include "platform/localization/LocalizationParameters.h"

namespace Platform::Localization {

// Puts parameter values into a translation. "{name}" with a value of that name is replaced;
// any other "{...}" (such as "{0:D2}" meant for a later composite format) and the escapes
// "{{" and "}}" are kept as they are. A "{" that is never closed, or a "}" that closes
// nothing, makes the text broken.
class ParameterText {
public:
    // False for a broken text; `out` is then unspecified.
    static bool Apply(std::string_view text, const LocalizationParameters& parameters,
                      std::string& out);
};

}  // namespace Platform::Localization
