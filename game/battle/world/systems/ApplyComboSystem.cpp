/*
 * Rolls for a combo on each attacker whose hit lands in this update, and keeps the outcome in its
 * Combo component. The chance comes from an earlier Combo if there is one, else from the unit's
 * combo stat. TryDealDamage is only read here, so this must run before ApplyDamageSystem removes
 * it.
 */
#include "game/battle/world/systems/ApplyComboSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"
#include "game/battle/world/ConfigData.h"
#include "game/data/battle/stats/ComboData.h"
#include "game/data/battle/stats/ComboStatInfo.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void ApplyComboSystem::Inject(Platform::IObjectResolver& resolver) {
    alert_ = resolver.ResolveOptional<ComboAlertController>();
    config_ = resolver.ResolveOptional<Data::Battle::AdditionalStatsConfig>();
}

void ApplyComboSystem::OnAwake() {
    attackers_ = GetWorld().CreateFilter().With<TryDealDamage>().Build();
    // Points into the config, which config_ keeps alive; without ComboData no combo is rolled.
    comboData_ = FirstConfigData<Data::Battle::ComboData>(config_.get());
}

void ApplyComboSystem::OnUpdate(float /*deltaTime*/) {
    if (comboData_ == nullptr) return;
    for (Platform::Entity attacker : attackers_) {
        float chance = 0.0f;
        if (const Combo* combo = attacker.TryGet<Combo>()) {
            chance = combo->chance;
        } else if (const auto* stat = FindStat<Managers::Battle::ComboStatInfo>(attacker)) {
            chance = stat->Chance;
        } else {
            continue;
        }
        if (!Roll(chance)) {
            // With Combo gone, a later hit starts again from the stat's full chance.
            attacker.Remove<Combo>();
            continue;
        }
        // With a multiplier of 0.5, a chance of 0.4 becomes 0.2, then 0.1.
        const float next = comboData_->ReductionMultiplier * chance;
        attacker.Set<Combo>(next);
        if (alert_) alert_->ShowAlert(nullptr, AlertAnchorOf(attacker));
        LogBattle("Apply Combo !!! New chance : {0}", next);
    }
}

}  // namespace Tarnwell::Game::Battle
