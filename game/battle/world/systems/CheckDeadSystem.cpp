/*
 * Takes units holding DeadTag off the AllyCount or EnemyCount of the battle, the counts
 * CheckEndBattleSystem reads, and tags them for DestroySystem.
 */
#include "game/battle/world/systems/CheckDeadSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void CheckDeadSystem::OnAwake() {
    dead_ = GetWorld().CreateFilter().With<DeadTag, UnitController>().Without<DestroyTag>().Build();
    battles_ = GetWorld().CreateFilter().With<Components::Battle>().Build();
}

void CheckDeadSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity unit : dead_) {
        const bool ally = unit.Has<AllyTag>();
        for (Platform::Entity battle : battles_) {
            Components::Battle& counts = battle.Get<Components::Battle>();
            (ally ? counts.AllyCount : counts.EnemyCount) -= 1;
        }
        // This tag also takes the unit out of dead_; without it the count would drop again on
        // every update until removal.
        unit.Add<DestroyTag>();
    }
}

}  // namespace Tarnwell::Game::Battle
