#pragma once
// Stand-ins for the services the board calls that other parts of the game own and that are
// not built yet: quests and offers. Each does nothing (no quest tier changes). They are
// registered before the game's own types, so a real service registered under the same
// interface later in the list is the one the board gets; each line goes once its service is
// built.

#include "platform/di/ContainerBuilder.h"

namespace Tarnwell::Game::Board {

void RegisterBoardStandIns(Platform::ContainerBuilder& builder);

}  // namespace Tarnwell::Game::Board
