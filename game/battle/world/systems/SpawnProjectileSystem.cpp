/*
 * Answers an animation event on a unit whose current part is a SpawnProjectilePart: it works out
 * the start point and the target, uses up the event and hands the shot to the spawn controller.
 */
#include "game/battle/world/systems/SpawnProjectileSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"
#include "game/data/battle/units/SpawnProjectilePart.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void SpawnProjectileSystem::Inject(Platform::IObjectResolver& resolver) {
    spawnController_ = resolver.ResolveOptional<SpawnController>();
}

void SpawnProjectileSystem::OnAwake() {
    units_ = GetWorld().CreateFilter().With<CurrentPart, AnimationEventInfo>().Build();
}

void SpawnProjectileSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity unit : units_) {
        const auto* part = PartAs<Data::Battle::SpawnProjectilePart>(unit);
        if (part == nullptr) continue;
        const AnimationEventInfo& info = unit.Get<AnimationEventInfo>();
        // A view without points shoots from where it stands.
        Platform::Vector3 start;
        if (info.Point) {
            start = info.Point->WorldPosition();
        } else if (IBattleUnitView* view = ViewOf(unit)) {
            start = view->Position();
        }
        const Target* target = unit.TryGet<Target>();
        // A unit without a Target passes on a default entity, so the shot is still made.
        const Platform::Entity aim = target != nullptr ? target->entity : Platform::Entity();
        // Removing the event takes the unit out of the filter, so one event gives one shot even
        // while the part is still open. The start point must be read before this, as info refers
        // to the removed component.
        unit.Remove<AnimationEventInfo>();
        if (spawnController_) {
            spawnController_->SpawnProjectile(unit, aim, start, part->ProjectileAsset);
        } else {
            // Nothing can fly: the shot hits at once.
            unit.Set<TryDealDamage>(aim);
            FinishPart(unit);
        }
    }
}

}  // namespace Tarnwell::Game::Battle
