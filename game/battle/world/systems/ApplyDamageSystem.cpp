/*
 * Turns each marked hit into a pending health change on its target, after a possible critical
 * roll. It takes the attacker's Damage, records the attacker as DamageSource and removes
 * TryDealDamage, so a hit counts once. Systems that react to the same hit must therefore run
 * earlier.
 */
#include "game/battle/world/systems/ApplyDamageSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"
#include "game/battle/world/ConfigData.h"
#include "game/data/battle/stats/CritData.h"
#include "game/data/battle/stats/CritStatInfo.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void ApplyDamageSystem::Inject(Platform::IObjectResolver& resolver) {
    alert_ = resolver.ResolveOptional<CriticalAlertController>();
    config_ = resolver.ResolveOptional<Data::Battle::AdditionalStatsConfig>();
}

void ApplyDamageSystem::OnAwake() {
    attackers_ = GetWorld().CreateFilter().With<TryDealDamage>().Build();
}

void ApplyDamageSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity attacker : attackers_) {
        const Platform::Entity target = attacker.Get<TryDealDamage>().targetEntity;
        const Damage* damage = attacker.TryGet<Damage>();
        // Damage is stored negative; an attacker without a Damage component hits for zero.
        float change = -(damage != nullptr ? damage->value : 0.0f);
        const auto* crit = FindStat<Managers::Battle::CritStatInfo>(attacker);
        if (crit != nullptr && Roll(crit->Chance)) {
            // Without CritData a successful roll leaves the damage as it was. With a Value of 1.5,
            // a hit of -20 becomes -30.
            if (const auto* critData = FirstConfigData<Data::Battle::CritData>(config_.get())) {
                change = critData->Value * change;
                if (alert_) alert_->ShowAlert(nullptr, AlertAnchorOf(target));
                Platform::Log::Debug("Crit !!!");
            }
        }
        // A target that is gone or empty takes nothing, but the hit is still consumed below.
        if (target.IsAlive()) {
            AddHealthChange(target, change);
            target.Set<DamageSource>(attacker);
        }
        attacker.Remove<TryDealDamage>();
        LogBattle("Apply Damage {0} !!!", change);
    }
}

}  // namespace Tarnwell::Game::Battle
