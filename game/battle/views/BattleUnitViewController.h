#pragma once
// The view on the root of a unit's (or a projectile's) view template. This one stands in for
// the skeletal view: it plays the unit's animations as timelines set on its template, on the
// battle's scaled frame time, and keeps the view's contract with the unit's entity. A unit's
// skeleton (skeletonAnimation, optional) loads the design data's skeleton and shows what the
// timelines play, at the battle's speed.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/chronometer/IChronometerManager.h"
#include "game/battle/views/TimedClip.h"
#include "game/battle/views/TimedUnitAnimator.h"
#include "game/battle/world/IBattleUnitView.h"
#include "game/data/battle/units/ViewComponent.h"
#include "platform/async/Task.h"
#include "platform/ecs/Entity.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Battle {

class BattleUnitViewController final : public Platform::Component, public IBattleUnitView {
    BUNKER_TYPE("Tarnwell.Game.Battle", BattleUnitViewController, "Tarnwell.Runtime")

public:
    // The unit's animations; set on the template.
    std::vector<TimedClip> clips;
    Platform::ComponentRef<Platform::SkeletonAnimation> skeletonAnimation;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Prepares the view of a new unit: it idles from now on.
    Platform::Task<> Init(Platform::Entity entity,
                          std::shared_ptr<const Data::Battle::ViewComponent> view);

    void PlayAnimation(const std::string& name, bool loop, bool isNextIdle) override;
    Platform::Vector3 Position() const override;
    void SetPosition(const Platform::Vector3& position) override;
    std::optional<Platform::Vector3> HitPosition() const override { return std::nullopt; }
    Platform::Transform* AlertAnchor() const override { return nullptr; }

    const std::string& CurrentAnimation() const { return animator_.CurrentAnimation(); }

protected:
    void Update(const Platform::FrameTime& time) override;

private:
    // Puts the timeline now playing on the skeleton once its data has loaded.
    void ShowOnSkeleton(bool loop);

    TimedUnitAnimator animator_;
    std::string shown_;
    std::shared_ptr<ZazeZode::Core::IChronometerManager> chronometerManager_;
};

}  // namespace Tarnwell::Game::Battle
