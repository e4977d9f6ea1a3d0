/*
 * Rolls stun for each attacker holding TryDealDamage and leaves a StunEffect on the target, which
 * CheckStunSystem consumes when that target's turn starts.
 */
#include "game/battle/world/systems/ApplyStunSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"
#include "game/data/battle/stats/StunStatInfo.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void ApplyStunSystem::Inject(Platform::IObjectResolver& resolver) {
    alert_ = resolver.ResolveOptional<StunAlertController>();
}

void ApplyStunSystem::OnAwake() {
    attackers_ = GetWorld().CreateFilter().With<TryDealDamage>().Build();
}

void ApplyStunSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity attacker : attackers_) {
        const Platform::Entity target = attacker.Get<TryDealDamage>().targetEntity;
        const Managers::Battle::StunStatInfo* stun =
            FindStat<Managers::Battle::StunStatInfo>(attacker);
        if (stun == nullptr || !target.IsAlive() || !Roll(stun->Chance)) continue;
        // CheckStunSystem removes the whole component at once, so a second stun landing before the
        // target's turn costs it no further turn.
        target.Set<StunEffect>(1);
        // The alert is optional; the stun applies without it.
        if (alert_) alert_->ShowAlert(nullptr, AlertAnchorOf(target));
        Platform::Log::Debug("Apply Stun !!!");
    }
}

}  // namespace Tarnwell::Game::Battle
