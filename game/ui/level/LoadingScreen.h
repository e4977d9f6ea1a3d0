#pragma once

#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"

namespace Tarnwell::Game::UI {

// The plain screen shown over a scene change; its view words itself.
class LoadingScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.UI", LoadingScreen, "Tarnwell.Game")
};

}  // namespace Tarnwell::Game::UI
