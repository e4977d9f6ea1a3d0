#pragma once
// The view on the root of a unit's (or a projectile's) view template: the unit's skeleton
// (loaded from the unit's row), its health bar, and the points where its shots leave and its
// hits land. The battle's waits follow the unit's animations as timelines set on the template
// (the same names and events as the skeleton's), on the battle's scaled frame time; the
// skeleton plays the same animations at the battle speed for the eye.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/chronometer/IChronometerManager.h"
#include "game/battle/views/HealthController.h"
#include "game/battle/views/TimedClip.h"
#include "game/battle/views/TimedUnitAnimator.h"
#include "game/battle/views/UnitsEquipmentSlot.h"
#include "game/battle/world/IBattleUnitView.h"
#include "game/data/battle/units/ViewComponent.h"
#include "platform/assets/AssetHandle.h"
#include "platform/async/Task.h"
#include "platform/ecs/Entity.h"
#include "platform/engine/Component.h"
#include "platform/engine/NodeRef.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/types/TypeName.h"

namespace Platform {
class AssetManager;
}

namespace Tarnwell::Game::Battle {

class BattleUnitViewController final : public Platform::Component, public IBattleUnitView {
    BUNKER_TYPE("Tarnwell.Game.Battle", BattleUnitViewController, "Tarnwell.Runtime")

public:
    // The unit's animations; set on the template.
    std::vector<TimedClip> clips;
    Platform::ComponentRef<Platform::SkeletonAnimation> skeletonAnimation;
    Platform::ComponentRef<HealthController> healthController;
    // Nodes that follow the skeleton's points; none: the view's own place.
    Platform::NodeRef shotPoint;
    Platform::NodeRef hitPoint;
    // The hero's worn items drawn on the skeleton.
    std::vector<Platform::ComponentRef<UnitsEquipmentSlot>> equipmentSlots;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Prepares the view of a new unit: it idles from now on.
    Platform::Task<> Init(Platform::Entity entity,
                          std::shared_ptr<const Data::Battle::ViewComponent> view);

    void PlayAnimation(const std::string& name, bool loop, bool isNextIdle) override;
    Platform::Vector3 Position() const override;
    void SetPosition(const Platform::Vector3& position) override;
    std::optional<Platform::Vector3> HitPosition() const override;
    Platform::Transform* AlertAnchor() const override;

    const std::string& CurrentAnimation() const { return animator_.CurrentAnimation(); }

    // The skeleton's playback speed becomes the battle speed.
    void SetTimeScale();

protected:
    void Update(const Platform::FrameTime& time) override;
    void OnDestroy() override;

private:
    TimedUnitAnimator animator_;
    std::shared_ptr<ZazeZode::Core::IChronometerManager> chronometerManager_;
    std::shared_ptr<Platform::AssetManager> assets_;
    Platform::AssetHandle<Platform::SkeletonData> skeletonHandle_;
};

}  // namespace Tarnwell::Game::Battle
