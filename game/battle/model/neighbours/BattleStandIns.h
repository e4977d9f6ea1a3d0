#pragma once
// Stand-ins for the services the adventure calls that other parts of the game own and that
// are not built yet: the game's analytics events. Each does nothing. They are registered
// before the game's own types, so a real service registered under the same interface later
// in the list is the one the adventure gets; each line goes once its service is built. The
// quests the adventure reports to are the board's stand-in until they are built.

#include "platform/di/ContainerBuilder.h"

namespace Tarnwell::Game::Managers::Battle {

void RegisterBattleStandIns(Platform::ContainerBuilder& builder);

}  // namespace Tarnwell::Game::Managers::Battle
