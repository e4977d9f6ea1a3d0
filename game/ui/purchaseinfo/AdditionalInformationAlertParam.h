#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/contracts/screens/IScreenParams.h"
#include "platform/assets/AssetReference.h"

namespace Tarnwell::Game::UI {

// The purchase-information alert's game icon (none keeps the layout's picture) and the term
// of the application's name (empty: the name the localisation reports).
struct AdditionalInformationAlertParam final : ZazeZode::Core::IScreenParams {
    AdditionalInformationAlertParam(std::optional<Platform::AssetReference> gameIcon,
                                    std::string applicationNameKey)
        : GameIcon(std::move(gameIcon)), ApplicationNameKey(std::move(applicationNameKey)) {}

    std::optional<Platform::AssetReference> GameIcon;
    std::string ApplicationNameKey;
};

}  // namespace Tarnwell::Game::UI
