/*
 * Runs down the pause set by ChangeActiveSystem and replaces it with StartTurn, which
 * CheckStunSystem consumes.
 */
#include "game/battle/world/systems/DelayChangeActiveSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void DelayChangeActiveSystem::OnAwake() {
    units_ = GetWorld().CreateFilter().With<DelayChangeActive>().Build();
}

void DelayChangeActiveSystem::OnUpdate(float deltaTime) {
    for (Platform::Entity unit : units_) {
        DelayChangeActive& delay = unit.Get<DelayChangeActive>();
        delay.delay -= deltaTime;
        // A pause of 0.5 with frames of 0.2 goes 0.3, 0.1, -0.1 and ends on the third update.
        if (delay.delay <= 0.0f) {
            unit.Remove<DelayChangeActive>();
            unit.Add<StartTurn>();
            return;
        }
    }
}

}  // namespace Tarnwell::Game::Battle
