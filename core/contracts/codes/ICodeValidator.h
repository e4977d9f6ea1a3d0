#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/contracts/codes/DataValidationType.h"

namespace ZazeZode::Core {

// Tells bonus links and codes from other text, by the configured patterns.
class ICodeValidator {
public:
    virtual ~ICodeValidator() = default;

    virtual DataValidationType ValidateCodeOrLink(std::string_view text) const = 0;
    // The code a bonus link carries; none when no pattern finds one.
    virtual std::optional<std::string> ParseCodeFromLink(std::string_view link) const = 0;
};

}  // namespace ZazeZode::Core
