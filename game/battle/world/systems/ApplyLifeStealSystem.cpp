/*
 * Heals attackers that have a life steal stat when their hit lands, by adding to their pending
 * health change. It leaves TryDealDamage in place for the combo and damage systems that follow.
 */
#include "game/battle/world/systems/ApplyLifeStealSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"
#include "game/data/battle/stats/LifeStealStatInfo.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void ApplyLifeStealSystem::Inject(Platform::IObjectResolver& resolver) {
    alert_ = resolver.ResolveOptional<LifestealAlertController>();
}

void ApplyLifeStealSystem::OnAwake() {
    attackers_ = GetWorld().CreateFilter().With<TryDealDamage>().Build();
}

void ApplyLifeStealSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity attacker : attackers_) {
        const Managers::Battle::LifeStealStatInfo* lifeSteal =
            FindStat<Managers::Battle::LifeStealStatInfo>(attacker);
        if (lifeSteal == nullptr) continue;
        if (alert_) alert_->ShowAlert(nullptr, AlertAnchorOf(attacker));
        const Health* health = attacker.TryGet<Health>();
        // The heal is a share of the attacker's maximum health, not of the damage dealt: a Value
        // of 0.1 with 200 maximum health gives 20. Without Health it is zero.
        const float amount = lifeSteal->Value * (health != nullptr ? health->maxValue : 0.0f);
        AddHealthChange(attacker, amount);
        LogBattle("Apply Life Steal {0} !!!", amount);
    }
}

}  // namespace Tarnwell::Game::Battle
