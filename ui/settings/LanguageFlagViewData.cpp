#include "ui/settings/LanguageFlagViewData.h"

#include <algorithm>
#include <cctype>

namespace ZazeZode::Modules::Settings {

namespace {

// Codes are ASCII; other bytes pass unchanged.
std::string AsciiLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool LanguageFlagViewData::IsMatch(const std::string& search) const {
    return AsciiLower(code_).find(AsciiLower(search)) != std::string::npos;
}

}  // namespace ZazeZode::Modules::Settings
