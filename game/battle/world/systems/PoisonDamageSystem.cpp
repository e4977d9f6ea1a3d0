/*
 * Queues poison damage for units whose action has ended and lowers the remaining count. The loss
 * goes through AddHealthChange and is not taken from Health here.
 */
#include "game/battle/world/systems/PoisonDamageSystem.h"

#include <cstdint>

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void PoisonDamageSystem::OnAwake() {
    units_ = GetWorld()
                 .CreateFilter()
                 .With<Poison, EndActiveTag>()
                 .Without<DeadTag, DestroyTag, PoisonAppliedTag>()
                 .Build();
}

void PoisonDamageSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity unit : units_) {
        Poison& poison = unit.Get<Poison>();
        const Health* health = unit.TryGet<Health>();
        const float current = health != nullptr ? health->currentValue.Value() : 0.0f;
        // A share of 0.1 at 57 health gives 5.7, so 5 is lost; at 9 health it gives 0.
        const auto damage = static_cast<std::int32_t>(poison.damagePercentValue * current);
        AddHealthChange(unit, static_cast<float>(-damage));
        // Shuts the unit out of the filter, or it would lose health on every update while
        // EndActiveTag remains.
        unit.Add<PoisonAppliedTag>();
        poison.count -= 1;
        if (poison.count <= 0) unit.Remove<Poison>();
        LogBattle("Poison damage {0}!!!", -damage);
    }
}

}  // namespace Tarnwell::Game::Battle
