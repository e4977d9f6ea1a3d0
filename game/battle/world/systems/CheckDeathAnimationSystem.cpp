/*
 * Moves a unit from DeathAnimationTag to DeadTag once its animation request is completed, which
 * lets CheckDeadSystem count it off.
 */
#include "game/battle/world/systems/CheckDeathAnimationSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void CheckDeathAnimationSystem::OnAwake() {
    units_ = GetWorld()
                 .CreateFilter()
                 .With<DeathAnimationTag, PlayAnimation>()
                 .Without<DeadTag>()
                 .Build();
}

void CheckDeathAnimationSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity unit : units_) {
        if (!unit.Get<PlayAnimation>().isCompleted) continue;
        unit.Remove<PlayAnimation>();
        unit.Remove<DeathAnimationTag>();
        // Both tags change in the same pass, so ChangeHealthSystem, which leaves out holders of
        // either, does not take the unit for a living one in between.
        unit.Add<DeadTag>();
    }
}

}  // namespace Tarnwell::Game::Battle
