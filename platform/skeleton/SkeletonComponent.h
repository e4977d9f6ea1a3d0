#pragma once
// What the world renderer (SkeletonAnimation) and the UI variant (SkeletonGraphic) share: the
// skeleton data, one Skeleton and one AnimationState made from it, the overall colour and the
// playback speed. Every Update moves the state on by the frame's time (scaled, or unscaled
// with unscaledTime); the pose is computed from the state only when something reads it
// (drawing, bone and point lookups, bounds), so a headless run that draws nothing pays only
// for the clock, and its animations still fire their events and complete after their
// duration.
//
// The data comes from code (SetSkeletonData, then Initialize) or from the serialized
// skeletonDataAsset, loaded through the container's AssetManager when the component starts.

#include <memory>
#include <string>
#include <string_view>

#include "platform/assets/AssetHandle.h"
#include "platform/async/Task.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/Matrix2D.h"
#include "platform/render/Mesh.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"

namespace Platform {

class AssetManager;

class SkeletonComponent : public Component {
public:
    const AssetReference& SkeletonDataAsset() const { return skeletonDataAsset_; }
    void SetSkeletonDataAsset(AssetReference asset) { skeletonDataAsset_ = std::move(asset); }

    // Null until data is set or loaded.
    const std::shared_ptr<const SkeletonData>& Data() const { return data_; }
    // Takes effect at the next Initialize.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data) { data_ = std::move(data); }

    // Makes the skeleton and the animation state from the data, unless they exist already
    // and overwrite is false. The old state's entries end without their handlers. Plays
    // startingAnimation on track 0 when set. Without data both are cleared.
    void Initialize(bool overwrite);
    bool IsValid() const { return skeleton_ != nullptr; }

    // Posed from the state as of the last update; null before Initialize.
    Skeleton* GetSkeleton();
    AnimationState* GetAnimationState() { return state_.get(); }

    // Logs "Not found animation: " and the name (and plays nothing) when the skeleton lacks
    // it or has not been initialized.
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);

    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);
    ColorF Color() const { return color_; }
    void SetColor(ColorF color);

    // Skeleton space to world space.
    virtual Matrix2D SkeletonToWorld() const = 0;
    Vector3 SkeletonToWorldPoint(Vector2 point) const {
        return SkeletonToWorld().MultiplyPoint({point.x, point.y, 0.0f});
    }

    void VisitFields(FieldVisitor& fields) override;
    void Inject(IObjectResolver& resolver) override;

protected:
    void Start() override;
    void Update(const FrameTime& time) override;
    void OnDestroy() override;

    // Brings the pose up to date with the state.
    void UpdatePose();
    Mesh& ScratchMesh() { return mesh_; }

private:
    static Task<void> LoadData(std::weak_ptr<Component> self, std::shared_ptr<AssetManager> assets,
                               std::string key);

    AssetReference skeletonDataAsset_;
    std::string startingAnimation_;
    bool startingLoop_ = true;
    float timeScale_ = 1.0f;
    ColorF color_;
    bool unscaledTime_ = false;

    std::weak_ptr<AssetManager> assets_;
    AssetHandle<SkeletonData> handle_;
    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    // Shared so a handler that destroys or re-initializes the component mid-update is safe.
    std::shared_ptr<AnimationState> state_;
    bool poseDirty_ = true;
    Mesh mesh_;
};

}  // namespace Platform
