/*
 * Looks a key up among the localized terms and falls back to plain text when nothing is found.
 */
#include "debug/sheet/DebugText.h"

#include <optional>

#include "ui/localization/LocalizationUtils.h"

namespace ZazeZode::Modules::Debug {

std::string DebugText(const std::string& key, const std::vector<std::string>& parameters) {
    std::optional<std::string> text = Localization::LocalizationUtils::Get(
        key, Core::TermModification::DontModify, std::nullopt, parameters);
    if (text) return *text;
    std::string fallback = key;
    // Key "Debug/Level" with parameters "3" and "7" gives "Debug/Level 3 7".
    for (const std::string& parameter : parameters) fallback += " " + parameter;
    return fallback;
}

}  // namespace ZazeZode::Modules::Debug
