/*
 * Consumes StartTurn and either makes the unit active with an attack to apply or, if it holds
 * StunEffect, ends its action.
 */
#include "game/battle/world/systems/CheckStunSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void CheckStunSystem::OnAwake() {
    units_ = GetWorld().CreateFilter().With<StartTurn>().Build();
}

void CheckStunSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity unit : units_) {
        unit.Remove<StartTurn>();
        if (unit.Remove<StunEffect>()) {
            EndAction(unit);
            if (const Target* target = unit.TryGet<Target>()) {
                // A stunned unit lands no hit that could ready its opponent, so readiness is given
                // here for the turn to pass on.
                if (target->entity.IsAlive()) target->entity.Add<ReadyActiveTag>();
            }
        } else {
            unit.Add<ActiveTag>();
            unit.Add<ApplyAttackTag>();
        }
    }
}

}  // namespace Tarnwell::Game::Battle
