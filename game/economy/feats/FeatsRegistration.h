#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Economy {

// Quests in tiers: the checker service, the manager and their saved state (Register); the
// checkers built without an event, asked at start and at every new tier whether a feat is met
// already (RegisterCheckers, after every role type). The checkers of events carrying data are
// made by their reporters.
class FeatsRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
    static void RegisterCheckers(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Economy
