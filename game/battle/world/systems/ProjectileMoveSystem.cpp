/*
 * Moves each projectile's view once per update, or tags the projectile for destruction when it has
 * nothing left to fly to.
 */
#include "game/battle/world/systems/ProjectileMoveSystem.h"

#include <optional>

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void ProjectileMoveSystem::OnAwake() {
    projectiles_ = GetWorld()
                       .CreateFilter()
                       .With<MoveToTarget, UnitController, ProjectileTag>()
                       .Without<DestroyTag>()
                       .Build();
}

void ProjectileMoveSystem::OnUpdate(float deltaTime) {
    for (Platform::Entity projectile : projectiles_) {
        const MoveToTarget& move = projectile.Get<MoveToTarget>();
        const std::optional<Platform::Vector3> aim = AimOf(move.entity);
        if (!move.entity.IsAlive() || !aim) {
            // DestroyTag takes the projectile out of this filter and out of
            // ProjectileDamageSystem's, so it can no longer hit.
            projectile.Add<DestroyTag>();
            continue;
        }
        IBattleUnitView* view = ViewOf(projectile);
        if (view == nullptr) continue;
        // The step is scaled by the frame time: a speed of 6 over 0.05 seconds passes a step of
        // 0.3.
        view->SetPosition(StepTowards(view->Position(), *aim, move.speed * deltaTime));
    }
}

}  // namespace Tarnwell::Game::Battle
