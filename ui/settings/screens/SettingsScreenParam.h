#pragma once

#include <functional>

#include "core/contracts/screens/IScreenParams.h"

namespace ZazeZode::Modules::Settings {

// What a caller may add to the settings screen: an action button, shown when the first
// function says so, that runs the second. Without a record the button is hidden.
struct SettingsScreenParam final : Core::IScreenParams {
    std::function<bool()> IsActiveActionButton;
    std::function<void()> ClickActionButton;
};

}  // namespace ZazeZode::Modules::Settings
