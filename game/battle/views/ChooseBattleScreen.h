#pragma once

#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"

namespace Tarnwell::Game::Battle {

// The screen between the equipment screen and the adventure; what it offers is its view's.
class ChooseBattleScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.Battle", ChooseBattleScreen, "Tarnwell.Runtime")
};

}  // namespace Tarnwell::Game::Battle
