/*
 * Keeps the Target of each entity holding UnitController pointing at a living entity of the other
 * side.
 */
#include "game/battle/world/systems/ChooseTargetSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void ChooseTargetSystem::OnAwake() {
    entities_ = GetWorld().CreateFilter().With<UnitController>().Build();
}

void ChooseTargetSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity entity : entities_) {
        // A living target is kept, so opponents do not change between turns.
        if (const Target* target = entity.TryGet<Target>(); target && target->entity.IsAlive()) {
            continue;
        }
        // Cleared first, so that no stale target is left when the other side is empty.
        entity.Remove<Target>();
        const bool ally = entity.Has<AllyTag>();
        for (Platform::Entity other : entities_) {
            if (other.Has<AllyTag>() != ally) entity.Set<Target>(other);
        }
    }
}

}  // namespace Tarnwell::Game::Battle
