/*
 * Turns a DealDamagePart into a TryDealDamage component on the attacker, which the hit systems
 * such as EscapeSystem and ApplyStunSystem pick up, and finishes the part.
 */
#include "game/battle/world/systems/DealDamagePartSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"
#include "game/data/battle/units/DealDamagePart.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void DealDamagePartSystem::OnAwake() {
    units_ = GetWorld().CreateFilter().With<CurrentPart>().Build();
}

void DealDamagePartSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity unit : units_) {
        if (PartAs<Data::Battle::DealDamagePart>(unit) == nullptr) continue;
        const Target* target = unit.TryGet<Target>();
        // Without a target the hit carries an empty entity; those systems test IsAlive before
        // acting on it.
        unit.Set<TryDealDamage>(target != nullptr ? target->entity : Platform::Entity());
        FinishPart(unit);
    }
}

}  // namespace Tarnwell::Game::Battle
