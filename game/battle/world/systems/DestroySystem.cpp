/*
 * Removes entities holding DestroyTag from the world, with or without a view.
 */
#include "game/battle/world/systems/DestroySystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void DestroySystem::OnAwake() {
    marked_ = GetWorld().CreateFilter().With<DestroyTag>().Build();
}

void DestroySystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity entity : marked_) {
        if (UnitController* controller = entity.TryGet<UnitController>()) {
            // The handle lives in the component, so it has to be released before the entity is
            // removed.
            controller->viewHandle.Release();
        }
        GetWorld().RemoveEntity(entity);
    }
}

}  // namespace Tarnwell::Game::Battle
