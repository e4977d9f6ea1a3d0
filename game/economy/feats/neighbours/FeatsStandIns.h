#pragma once
// Stand-ins for the services the quests read that other parts of the game own and that are
// not built yet: the adventure's battle manager, whose level the quests take from the saved
// campaign progress and the levels config as the battle manager will. Registered before the
// game's own types, so a real service registered under the same interface later in the list
// is the one the quests get; each line goes once its service is built.

#include "platform/di/ContainerBuilder.h"

namespace Tarnwell::Game::Economy {

void RegisterFeatsStandIns(Platform::ContainerBuilder& builder);

}  // namespace Tarnwell::Game::Economy
