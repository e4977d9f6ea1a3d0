#include "game/battle/views/BattleUnitViewController.h"

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::Battle {

void BattleUnitViewController::VisitFields(Platform::FieldVisitor& fields) {
    fields("clips", clips)("skeletonAnimation", skeletonAnimation);
}

void BattleUnitViewController::Inject(Platform::IObjectResolver& resolver) {
    chronometerManager_ = resolver.ResolveOptional<ZazeZode::Core::IChronometerManager>();
}

Platform::Task<> BattleUnitViewController::Init(
    Platform::Entity entity, std::shared_ptr<const Data::Battle::ViewComponent> view) {
    // The view is made in this frame, so its skeleton starts, and loads this, next frame.
    Platform::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (skeleton != nullptr && view && view->SkeletonAsset.IsSet()) {
        skeleton->SetSkeletonDataAsset(view->SkeletonAsset);
    }
    animator_.SetClips(clips);
    animator_.SetEntity(entity);
    animator_.PlayAnimation("idle", true, true);
    co_return;
}

void BattleUnitViewController::PlayAnimation(const std::string& name, bool loop, bool isNextIdle) {
    animator_.PlayAnimation(name, loop, isNextIdle);
    ShowOnSkeleton(loop);
}

void BattleUnitViewController::ShowOnSkeleton(bool loop) {
    Platform::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (skeleton == nullptr || !skeleton->IsValid()) return;
    shown_ = animator_.CurrentAnimation();
    skeleton->SetAnimation(0, shown_, loop);
}

Platform::Vector3 BattleUnitViewController::Position() const {
    return GetTransform().Position();
}

void BattleUnitViewController::SetPosition(const Platform::Vector3& position) {
    GetTransform().SetPosition(position);
}

void BattleUnitViewController::Update(const Platform::FrameTime& time) {
    const float scale = chronometerManager_ ? chronometerManager_->TimeScale() : 1.0f;
    animator_.Advance(static_cast<float>(time.deltaTime) * scale);
    if (Platform::SkeletonAnimation* skeleton = skeletonAnimation.Get()) {
        skeleton->SetTimeScale(scale);
        // Loaded since, or back to idle by the timeline's own end: idle loops.
        if (animator_.CurrentAnimation() != shown_) ShowOnSkeleton(true);
    }
}

}  // namespace Tarnwell::Game::Battle
