/*
 * Moves a unit's attack from part to part using ActionParts as the cursor and CurrentPart as the
 * part being run. A finished part raises isNextPart through FinishPart; this system then advances
 * the index and publishes the next part, or ends the action after the last one.
 */
#include "game/battle/world/systems/ActionProcessSystem.h"

#include <cstddef>

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void ActionProcessSystem::OnAwake() {
    units_ = GetWorld().CreateFilter().With<ActionParts>().Build();
}

void ActionProcessSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity unit : units_) {
        ActionParts& parts = unit.Get<ActionParts>();
        if (parts.isNextPart) ++parts.partIndex;
        const std::size_t count =
            parts.actionInfo != nullptr ? parts.actionInfo->Actions.size() : 0;
        // An attack without actionInfo has count 0 and ends at once. With 3 parts, finishing index
        // 2 makes it 3, which ends the action.
        if (parts.partIndex < 0 || static_cast<std::size_t>(parts.partIndex) >= count) {
            unit.Remove<ActionParts>();
            unit.Remove<CurrentPart>();
            EndAction(unit);
            return;
        }
        // The running part isn't done yet. A new attack has no CurrentPart, so it passes on and
        // gets part 0.
        if (unit.Has<CurrentPart>() && !parts.isNextPart) continue;
        parts.isNextPart = false;
        unit.Set<CurrentPart>(
            parts.actionInfo->Actions[static_cast<std::size_t>(parts.partIndex)].get());
    }
}

}  // namespace Tarnwell::Game::Battle
