#pragma once

#include <memory>

#include "ui/screens/ScreenOrdersConfig.h"
#include "ui/screens/ScreenOrdersOverrideConfig.h"
#include "ui/screens/ScreensBaseConfig.h"
#include "ui/screens/ScreensOverrideConfig.h"

namespace Tarnwell {

// The game's display layers: the framework's, with the game's own two stacked in between.
std::shared_ptr<ZazeZode::UI::ScreenOrdersOverrideConfig> MakeGameScreenOrders(
    std::shared_ptr<const ZazeZode::UI::ScreenOrdersConfig> framework);

// The game's screens, loaded by address on first show, over the framework's.
std::shared_ptr<ZazeZode::UI::ScreensOverrideConfig> MakeGameScreens(
    std::shared_ptr<const ZazeZode::UI::ScreensBaseConfig> framework);

}  // namespace Tarnwell
