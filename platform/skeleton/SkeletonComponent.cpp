#include "platform/skeleton/SkeletonComponent.h"

#include "platform/assets/AssetManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/log/Log.h"

namespace Platform {

void SkeletonComponent::Initialize(bool overwrite) {
    if (skeleton_ && !overwrite) return;
    state_.reset();
    skeleton_.reset();
    if (!data_) return;
    skeleton_ = std::make_unique<Skeleton>(data_);
    skeleton_->color = color_;
    state_ = std::make_shared<AnimationState>(data_);
    state_->SetTimeScale(timeScale_);
    poseDirty_ = true;
    if (!startingAnimation_.empty()) SetAnimation(0, startingAnimation_, startingLoop_);
}

Skeleton* SkeletonComponent::GetSkeleton() {
    UpdatePose();
    return skeleton_.get();
}

TrackEntryPtr SkeletonComponent::SetAnimation(int track, std::string_view name, bool loop) {
    if (!state_) {
        Log::Error(LogTag("AnimationState") + "Not found animation: " + std::string(name));
        return nullptr;
    }
    poseDirty_ = true;
    return state_->SetAnimation(track, name, loop);
}

void SkeletonComponent::SetTimeScale(float scale) {
    timeScale_ = scale > 0.0f ? scale : 0.0f;
    if (state_) state_->SetTimeScale(timeScale_);
}

void SkeletonComponent::SetColor(ColorF color) {
    color_ = color;
    if (skeleton_) skeleton_->color = color;
}

void SkeletonComponent::UpdatePose() {
    if (!poseDirty_ || !skeleton_) return;
    poseDirty_ = false;
    state_->Apply(*skeleton_);
    skeleton_->UpdateWorldTransform();
}

void SkeletonComponent::VisitFields(FieldVisitor& fields) {
    fields("skeletonDataAsset", skeletonDataAsset_);
    fields("startingAnimation", startingAnimation_);
    fields("startingLoop", startingLoop_);
    fields("timeScale", timeScale_);
    fields("color", color_);
    fields("unscaledTime", unscaledTime_);
}

void SkeletonComponent::Inject(IObjectResolver& resolver) {
    assets_ = resolver.ResolveOptional<AssetManager>();
}

void SkeletonComponent::Start() {
    if (data_ || !skeletonDataAsset_.IsSet()) return;
    std::shared_ptr<AssetManager> assets = assets_.lock();
    if (!assets) {
        Log::Error(LogTag("SkeletonComponent") + "No asset manager to load " +
                   skeletonDataAsset_.Key() + " for " + GetNode().Name());
        return;
    }
    Forget(LoadData(weak_from_this(), std::move(assets), skeletonDataAsset_.Key()));
}

Task<void> SkeletonComponent::LoadData(std::weak_ptr<Component> self,
                                       std::shared_ptr<AssetManager> assets, std::string key) {
    AssetHandle<SkeletonData> handle = assets->LoadAsync<SkeletonData>(key);
    std::shared_ptr<SkeletonData> data = co_await handle.Wait();
    std::shared_ptr<Component> alive = self.lock();
    auto* component = dynamic_cast<SkeletonComponent*>(alive.get());
    if (component == nullptr || component->IsDestroyed() || component->data_) {
        handle.Release();
        co_return;
    }
    if (!data) {
        Log::Error(LogTag("SkeletonComponent") + "Cannot load " + key + ": " + handle.Error());
        handle.Release();
        co_return;
    }
    component->handle_ = handle;
    component->data_ = std::move(data);
    component->Initialize(true);
}

void SkeletonComponent::Update(const FrameTime& time) {
    const std::shared_ptr<AnimationState> state = state_;
    if (!state) return;
    poseDirty_ = true;
    state->Update(static_cast<float>(unscaledTime_ ? time.unscaledDeltaTime : time.deltaTime));
}

void SkeletonComponent::OnDestroy() {
    state_.reset();
    handle_.Release();
}

}  // namespace Platform
