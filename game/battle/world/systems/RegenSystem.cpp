/*
 * Heals a unit that carries both ActiveTag and EndActiveTag, using RegenAppliedTag to keep later
 * updates from healing it again.
 */
#include "game/battle/world/systems/RegenSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"
#include "game/data/battle/stats/RegenStatInfo.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void RegenSystem::Inject(Platform::IObjectResolver& resolver) {
    alert_ = resolver.ResolveOptional<RegenAlertController>();
}

void RegenSystem::OnAwake() {
    units_ = GetWorld()
                 .CreateFilter()
                 .With<ActiveTag, EndActiveTag>()
                 .Without<DeadTag, DestroyTag, RegenAppliedTag>()
                 .Build();
}

void RegenSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity unit : units_) {
        // Tagged before the checks, so a unit without the stat or without health is not looked at
        // again either.
        unit.Add<RegenAppliedTag>();
        const Managers::Battle::RegenStatInfo* regen =
            FindStat<Managers::Battle::RegenStatInfo>(unit);
        const Health* health = unit.TryGet<Health>();
        if (regen == nullptr || health == nullptr) continue;
        if (alert_) alert_->ShowAlert(nullptr, AlertAnchorOf(unit));
        // The share is of the maximum, not of the current health: a Value of 0.05 with a maxValue
        // of 200 gives 10.
        AddHealthChange(unit, regen->Value * health->maxValue);
    }
}

}  // namespace Tarnwell::Game::Battle
