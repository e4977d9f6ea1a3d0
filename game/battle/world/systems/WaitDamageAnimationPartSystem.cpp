/*
 * Holds the attacker's part open by polling the state of its target in each update.
 */
#include "game/battle/world/systems/WaitDamageAnimationPartSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"
#include "game/data/battle/units/WaitDamageAnimationPart.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void WaitDamageAnimationPartSystem::OnAwake() {
    units_ = GetWorld().CreateFilter().With<CurrentPart>().Build();
}

void WaitDamageAnimationPartSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity unit : units_) {
        if (PartAs<Data::Battle::WaitDamageAnimationPart>(unit) == nullptr) continue;
        const Target* target = unit.TryGet<Target>();
        const Platform::Entity hit = target != nullptr ? target->entity : Platform::Entity();
        bool done = true;
        // A target that is dead, dodging or ready again skips the checks below and leaves done
        // true.
        if (hit.IsAlive() && !hit.Has<EscapeTag>() && !hit.Has<ReadyActiveTag>()) {
            // The animation decides before DamageSource does: once it is completed the wait ends
            // even with a DamageSource still there, which only counts while no animation exists.
            if (const PlayAnimation* animation = hit.TryGet<PlayAnimation>()) {
                done = animation->isCompleted;
            } else {
                done = !hit.Has<DamageSource>();
            }
        }
        if (done) FinishPart(unit);
    }
}

}  // namespace Tarnwell::Game::Battle
