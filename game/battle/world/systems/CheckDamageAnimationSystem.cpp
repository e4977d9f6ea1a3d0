/*
 * Ends the hit animation that ChangeHealthSystem started, once its PlayAnimation request is marked
 * completed.
 */
#include "game/battle/world/systems/CheckDamageAnimationSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void CheckDamageAnimationSystem::OnAwake() {
    units_ = GetWorld().CreateFilter().With<DamageAnimationTag, PlayAnimation>().Build();
}

void CheckDamageAnimationSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity unit : units_) {
        if (!unit.Get<PlayAnimation>().isCompleted) continue;
        unit.Remove<PlayAnimation>();
        unit.Remove<DamageAnimationTag>();
        // Remove tells whether DamageSource was there, so readiness is given once per attack and
        // the mark does not linger.
        if (unit.Remove<DamageSource>()) unit.Add<ReadyActiveTag>();
    }
}

}  // namespace Tarnwell::Game::Battle
