/*
 * Compares the unit counts kept by CheckDeadSystem with zero and puts the result on the battle
 * entity as EndBattleTag.
 */
#include "game/battle/world/systems/CheckEndBattleSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void CheckEndBattleSystem::OnAwake() {
    // A decided battle leaves this filter, so its first result is not overwritten by later deaths.
    battles_ = GetWorld().CreateFilter().With<Components::Battle>().Without<EndBattleTag>().Build();
}

void CheckEndBattleSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity battle : battles_) {
        const Components::Battle& counts = battle.Get<Components::Battle>();
        // Allies are tested first: counts of 0 and 0 give Lose.
        if (counts.AllyCount <= 0) {
            battle.Set<EndBattleTag>(Managers::Battle::BattleResult::Lose);
        } else if (counts.EnemyCount <= 0) {
            battle.Set<EndBattleTag>(Managers::Battle::BattleResult::Win);
        }
    }
}

}  // namespace Tarnwell::Game::Battle
