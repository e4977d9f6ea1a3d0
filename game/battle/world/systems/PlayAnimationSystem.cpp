/*
 * Starts the animation of a PlayAnimationPart: it records a PlayAnimation request on the unit,
 * plays the clip on the view and plays the sound if there is one.
 */
#include "game/battle/world/systems/PlayAnimationSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"
#include "game/data/battle/units/PlayAnimationPart.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void PlayAnimationSystem::Inject(Platform::IObjectResolver& resolver) {
    audio_ = resolver.ResolveOptional<ZazeZode::Core::IAudioSystem>();
}

void PlayAnimationSystem::OnAwake() {
    // The request shuts the unit out of this filter, so the clip is not restarted every update. A
    // hit or death animation sets the same component, and a part waits while it is there.
    units_ = GetWorld().CreateFilter().With<CurrentPart>().Without<PlayAnimation>().Build();
}

void PlayAnimationSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity unit : units_) {
        const auto* part = PartAs<Data::Battle::PlayAnimationPart>(unit);
        if (part == nullptr) continue;
        unit.Set<PlayAnimation>(part->AnimationName, part->EventName, false);
        if (IBattleUnitView* view = ViewOf(unit))
            view->PlayAnimation(part->AnimationName, false, true);
        if (audio_ && part->SFX.HasValue() && !part->SFX.Value()->empty())
            audio_->Play(part->SFX, 1.0f, 1.0f);
    }
}

}  // namespace Tarnwell::Game::Battle
