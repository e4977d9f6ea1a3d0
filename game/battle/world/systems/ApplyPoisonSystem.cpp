/*
 * Rolls poison for each attacker holding TryDealDamage and puts a Poison component on the target.
 * Inject has to run before OnAwake, which searches the config for the poison data. OnUpdate takes
 * the count and the damage share from that data and only the chance from the attacker's stat;
 * PoisonDamageSystem uses the count up later.
 */
#include "game/battle/world/systems/ApplyPoisonSystem.h"

#include "game/battle/views/PoisonTickInfo.h"
#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"
#include "game/battle/world/ConfigData.h"
#include "game/data/battle/stats/PoisonData.h"
#include "game/data/battle/stats/PoisonStatInfo.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void ApplyPoisonSystem::Inject(Platform::IObjectResolver& resolver) {
    alert_ = resolver.ResolveOptional<PoisonAlertController>();
    config_ = resolver.ResolveOptional<Data::Battle::AdditionalStatsConfig>();
}

void ApplyPoisonSystem::OnAwake() {
    attackers_ = GetWorld().CreateFilter().With<TryDealDamage>().Build();
    poisonData_ = FirstConfigData<Data::Battle::PoisonData>(config_.get());
}

void ApplyPoisonSystem::OnUpdate(float /*deltaTime*/) {
    // Without poison data in the config no hit can poison, whatever stats the attackers have.
    if (poisonData_ == nullptr) return;
    for (Platform::Entity attacker : attackers_) {
        const Platform::Entity target = attacker.Get<TryDealDamage>().targetEntity;
        const auto* poison = FindStat<Managers::Battle::PoisonStatInfo>(attacker);
        // Checked left to right, so the roll is made only for an attacker with the stat and a
        // living target.
        if (poison == nullptr || !target.IsAlive() || !Roll(poison->Chance)) continue;
        target.Set<Poison>(poisonData_->Count, poisonData_->DamagePercentValue);
        if (alert_) {
            const PoisonTickInfo ticks(poisonData_->Count);
            alert_->ShowAlert(&ticks, AlertAnchorOf(target));
        }
        Platform::Log::Debug("Apply Poison !!!");
    }
}

}  // namespace Tarnwell::Game::Battle
