/*
 * Plays a unit's animations on two tracks: the timed animator, advanced by scaled frame time, and
 * the skeleton, which follows it when it has an animation of that name. Init loads the skeleton
 * first, then binds the entity, starts idle and dresses the equipment. Update then advances the
 * animator, brings the skeleton back to idle after it and refreshes the skeleton's speed. A view
 * without a skeleton, health bar or chronometer still runs its timelines.
 */
#include "game/battle/views/BattleUnitViewController.h"

#include <utility>

#include "game/battle/views/SkeletonLoading.h"
#include "game/battle/world/components/Health.h"
#include "platform/assets/AssetManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/ecs/World.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonData.h"

namespace Tarnwell::Game::Battle {

namespace {

// A node's place, for shots that leave from it.
class NodePoint final : public IViewPoint {
public:
    // A weak reference, so a shot point held by the animator doesn't keep the node alive. Once the
    // node is gone the position reads as zero.
    explicit NodePoint(Platform::Node& node) : node_(node.weak_from_this()) {}
    Platform::Vector3 WorldPosition() const override {
        std::shared_ptr<Platform::Node> node = node_.lock();
        return node ? node->GetTransform().Position() : Platform::Vector3::Zero();
    }

private:
    std::weak_ptr<Platform::Node> node_;
};

}  // namespace

void BattleUnitViewController::VisitFields(Platform::FieldVisitor& fields) {
    fields("clips", clips)("skeletonAnimation", skeletonAnimation);
    fields("healthController", healthController);
    fields("shotPoint", shotPoint)("hitPoint", hitPoint)("equipmentSlots", equipmentSlots);
}

void BattleUnitViewController::Inject(Platform::IObjectResolver& resolver) {
    chronometerManager_ = resolver.ResolveOptional<ZazeZode::Core::IChronometerManager>();
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

Platform::Task<> BattleUnitViewController::Init(
    Platform::Entity entity, std::shared_ptr<const Data::Battle::ViewComponent> view) {
    Platform::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    // Without a skeleton key in the row, loading is skipped and the rest of Init goes on with what
    // the template has.
    if (skeleton != nullptr && assets_ && view && !view->SkeletonAsset.Key().empty()) {
        auto load =
            LoadSkeletonFor(*this, *skeleton, *assets_, view->SkeletonAsset, skeletonHandle_);
        // A false result ends Init here: no health bar, clips, entity or idle are set.
        if (!co_await load) co_return;
    }
    if (HealthController* bar = healthController.Get();
        bar != nullptr && entity.Has<Components::Health>()) {
        bar->Init(entity);
    }
    // Clips and entity go in before the first PlayAnimation below, which already runs on the
    // animator.
    animator_.SetClips(clips);
    animator_.SetEntity(entity);
    // Shots leave from the hit point when no shot point is set; with neither, the animator is
    // given none.
    if (Platform::Node* point = shotPoint.Get() ? shotPoint.Get() : hitPoint.Get()) {
        animator_.SetShotPoint(std::make_shared<NodePoint>(*point));
    }
    // Idle and speed are set before the equipment is awaited, so the unit already moves while its
    // items are prepared.
    PlayAnimation("idle", true, true);
    SetTimeScale();
    Platform::Task<> dressed = UnitsEquipmentSlot::InitAll(equipmentSlots);
    co_await std::move(dressed);
}

void BattleUnitViewController::PlayAnimation(const std::string& name, bool loop, bool isNextIdle) {
    // The animator comes first and is told in every case, so the battle's timing doesn't depend on
    // the skeleton having the animation.
    animator_.PlayAnimation(name, loop, isNextIdle);
    Platform::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (skeleton == nullptr || !skeleton->IsValid()) return;
    // A name the skeleton lacks leaves it on its current animation.
    if (skeleton->Data()->FindAnimation(name) == nullptr) return;
    skeleton->SetAnimation(0, name, loop);
    // Back to idle with the timeline, whatever the skeleton's own length.
    if (!loop && isNextIdle && name != "idle") {
        if (Platform::AnimationState* state = skeleton->GetAnimationState()) {
            state->SetDefaultMix(0.1f);
        }
    }
}

std::optional<Platform::Vector3> BattleUnitViewController::HitPosition() const {
    if (const Platform::Node* point = hitPoint.Get()) return point->GetTransform().Position();
    return std::nullopt;
}

// Borrowed from the health bar, and null without one; the base alert placement then leaves the
// alert where it stands.
Platform::Transform* BattleUnitViewController::AlertAnchor() const {
    HealthController* bar = healthController.Get();
    return bar != nullptr ? &bar->GetTransform() : nullptr;
}

Platform::Vector3 BattleUnitViewController::Position() const {
    return GetTransform().Position();
}

void BattleUnitViewController::SetPosition(const Platform::Vector3& position) {
    GetTransform().SetPosition(position);
}

void BattleUnitViewController::SetTimeScale() {
    if (Platform::SkeletonAnimation* skeleton = skeletonAnimation.Get()) {
        if (Platform::AnimationState* state = skeleton->GetAnimationState()) {
            state->SetTimeScale(chronometerManager_ ? chronometerManager_->TimeScale() : 1.0f);
        }
    }
}

void BattleUnitViewController::Update(const Platform::FrameTime& time) {
    const float scale = chronometerManager_ ? chronometerManager_->TimeScale() : 1.0f;
    // At speed 2 a frame of 0.02 seconds moves the timeline by 0.04. A scale of 0 holds it still,
    // unlike the alerts, which fall back to 1.
    animator_.Advance(static_cast<float>(time.deltaTime) * scale);
    // The skeleton returns to idle with the timeline.
    if (Platform::SkeletonAnimation* skeleton = skeletonAnimation.Get();
        skeleton != nullptr && skeleton->IsValid()) {
        const Platform::TrackEntryPtr entry = skeleton->GetAnimationState()->GetCurrent(0);
        // Comparing names keeps idle from restarting every frame. If the attack timeline ends at
        // 0.8 seconds and the skeleton's attack lasts 1.0, the skeleton is cut over to idle at
        // 0.8.
        if (entry && entry->AnimationName() != animator_.CurrentAnimation() &&
            animator_.CurrentAnimation() == "idle" &&
            skeleton->Data()->FindAnimation("idle") != nullptr) {
            skeleton->SetAnimation(0, "idle", true);
        }
    }
    // Repeated each frame, so a change of battle speed reaches an animation that is already
    // playing.
    SetTimeScale();
}

void BattleUnitViewController::OnDestroy() {
    skeletonHandle_.Release();
}

}  // namespace Tarnwell::Game::Battle
