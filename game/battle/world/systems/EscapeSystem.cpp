/*
 * Rolls the target's dodge chance for each pending hit and, on success, cancels the hit by
 * removing TryDealDamage from the attacker. It has to run before the systems that apply a hit's
 * effects.
 */
#include "game/battle/world/systems/EscapeSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"
#include "game/data/battle/stats/EscapeStatInfo.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void EscapeSystem::Inject(Platform::IObjectResolver& resolver) {
    alert_ = resolver.ResolveOptional<DodgeAlertController>();
}

void EscapeSystem::OnAwake() {
    attackers_ = GetWorld().CreateFilter().With<TryDealDamage>().Build();
}

void EscapeSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity attacker : attackers_) {
        const Platform::Entity target = attacker.Get<TryDealDamage>().targetEntity;
        if (!target.IsAlive()) continue;
        const Managers::Battle::EscapeStatInfo* escape =
            FindStat<Managers::Battle::EscapeStatInfo>(target);
        if (escape == nullptr || !Roll(escape->Chance)) continue;
        target.Add<EscapeTag>();
        // A dodged hit starts no hit animation, whose end would otherwise make the target ready.
        target.Add<ReadyActiveTag>();
        if (alert_) alert_->ShowAlert(nullptr, AlertAnchorOf(target));
        // Without TryDealDamage the attacker no longer matches the filters of ApplyStunSystem and
        // ApplyPoisonSystem, so neither rolls for this hit.
        attacker.Remove<TryDealDamage>();
        Platform::Log::Debug("Escape Damage !!!");
    }
}

}  // namespace Tarnwell::Game::Battle
