#pragma once

#include <string>

namespace Platform::Localization {

// One language a table offers: its display name ("English", "English (Canada)"), its code
// ("en", "en-CA") and whether it is offered at all.
struct LanguageData {
    std::string Name;
    std::string Code;
    bool Enabled = true;
};

}  // namespace Platform::Localization
