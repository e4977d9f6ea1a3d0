#pragma once

#include <functional>
#include <memory>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonData.h"

namespace Platform {
class AssetManager;
class Component;
}  // namespace Platform

namespace Tarnwell::Game::UI::Main {

// The one asset a skeleton-or-picture widget shows: the catalogue says whether a reference is
// skeleton data or a sprite; each Load releases the asset of the one before, and Release the
// last. Shared by the UI and the world variants, which differ only in where the asset goes.
class SkeletalPictureLoad {
public:
    struct Targets {
        std::function<void()> hideBoth;
        std::function<void(std::shared_ptr<const Platform::SkeletonData>)> showSkeleton;
        std::function<void(std::shared_ptr<const Platform::Sprite>)> showSprite;
    };

    // Nothing reaches the targets once owner is destroyed or a later Load has started.
    Platform::Task<> Load(std::weak_ptr<Platform::Component> owner, Platform::AssetManager* assets,
                          Platform::AssetReference reference, Targets targets);
    void Release();

    bool HoldsSkeleton() const { return skeleton_.IsValid(); }
    bool HoldsSprite() const { return sprite_.IsValid(); }

private:
    Platform::AssetHandle<Platform::SkeletonData> skeleton_;
    Platform::AssetHandle<Platform::Sprite> sprite_;
    int loads_ = 0;
};

}  // namespace Tarnwell::Game::UI::Main
