/*
 * Turns nearness into damage: each update it measures every live projectile against its aim point
 * and hands those close enough to ResolveProjectileHit.
 */
#include "game/battle/world/systems/ProjectileDamageSystem.h"

#include <cmath>
#include <optional>

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

namespace {

constexpr float kHitDistance = 0.3f;

}  // namespace

void ProjectileDamageSystem::OnAwake() {
    projectiles_ = GetWorld()
                       .CreateFilter()
                       .With<ProjectileTag, Damage, UnitController>()
                       .Without<DestroyTag>()
                       .Build();
}

void ProjectileDamageSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity projectile : projectiles_) {
        // MoveToTarget is not part of the filter, so it may be missing here; such a projectile is
        // passed over, not removed.
        const MoveToTarget* move = projectile.TryGet<MoveToTarget>();
        IBattleUnitView* view = ViewOf(projectile);
        if (move == nullptr || view == nullptr) continue;
        const std::optional<Platform::Vector3> aim = AimOf(move->entity);
        if (!aim) continue;
        const Platform::Vector2 offset = aim->XY() - view->Position().XY();
        // The test is strict: an offset of (0.1, 0.2) is about 0.22 long and hits, one of exactly
        // 0.3 does not.
        if (std::sqrt(offset.x * offset.x + offset.y * offset.y) < kHitDistance) {
            ResolveProjectileHit(projectile);
        }
    }
}

}  // namespace Tarnwell::Game::Battle
