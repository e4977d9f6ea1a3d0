/*
 * Turns an ApplyAttackTag into a running action by setting ActionParts on the unit and taking the
 * tag away.
 */
#include "game/battle/world/systems/StartAttackSystem.h"

#include <cstdint>
#include <vector>

#include "common/random/RandomUtils.h"
#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void StartAttackSystem::OnAwake() {
    units_ = GetWorld()
                 .CreateFilter()
                 .With<UnitController, Target, Damage, Actions, ApplyAttackTag>()
                 .Without<ProjectileTag>()
                 .Build();
}

void StartAttackSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity unit : units_) {
        // The action pointer set below leads into this vector, so the vector must stay unchanged
        // while the pointer is in use.
        const std::vector<Data::Battle::ActionInfo>& actions = unit.Get<Actions>().actionsInfo;
        // The result is used as an index without a check, so the upper bound has to be exclusive:
        // 3 actions need 0, 1 or 2.
        const std::int32_t index = ZazeZode::Common::RandomUtils::Random().Next(
            0, static_cast<std::int32_t>(actions.size()));
        // No attack at all is an attack without parts: it ends at once.
        const Data::Battle::ActionInfo* action =
            actions.empty() ? nullptr : &actions[static_cast<std::size_t>(index)];
        unit.Set<ActionParts>(action, 0, false);
        unit.Remove<ApplyAttackTag>();
    }
}

}  // namespace Tarnwell::Game::Battle
