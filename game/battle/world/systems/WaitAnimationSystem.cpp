/*
 * Ends a PlayAnimationPart once the unit's PlayAnimation is marked completed.
 */
#include "game/battle/world/systems/WaitAnimationSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"
#include "game/data/battle/units/PlayAnimationPart.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void WaitAnimationSystem::OnAwake() {
    units_ = GetWorld().CreateFilter().With<CurrentPart, PlayAnimation>().Build();
}

void WaitAnimationSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity unit : units_) {
        if (PartAs<Data::Battle::PlayAnimationPart>(unit) == nullptr) continue;
        if (!unit.Get<PlayAnimation>().isCompleted) continue;
        // Removed before the part is finished, because a completed PlayAnimation left on the unit
        // could end a following animation part at once.
        unit.Remove<PlayAnimation>();
        Platform::Log::Debug("EndWaitAnimation");
        FinishPart(unit);
    }
}

}  // namespace Tarnwell::Game::Battle
