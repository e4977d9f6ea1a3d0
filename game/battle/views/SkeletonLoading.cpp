/*
 * Loads skeleton data in two layers and hands on the handle that keeps it loaded. LoadSkeleton
 * waits for the data and fills the component; LoadSkeletonFor wraps it for an owner and stores the
 * handle in the owner's field. Both take a weak reference before they wait and test it before they
 * write.
 */
#include "game/battle/views/SkeletonLoading.h"

#include <memory>
#include <utility>

#include "platform/assets/AssetManager.h"
#include "platform/log/Log.h"
#include "platform/skeleton/SkeletonData.h"

namespace Tarnwell::Game::Battle {

// The reference is read again after the wait, for the error log, so the caller must keep it alive
// until the task ends.
Platform::Task<Platform::AssetHandle<Platform::SkeletonData>> LoadSkeleton(
    Platform::SkeletonComponent& skeleton, Platform::AssetManager& assets,
    const Platform::AssetReference& reference) {
    std::weak_ptr<Platform::Component> alive = skeleton.weak_from_this();
    Platform::AssetHandle<Platform::SkeletonData> handle =
        assets.LoadAsync<Platform::SkeletonData>(reference);
    Platform::Task<std::shared_ptr<Platform::SkeletonData>> wait = handle.Wait();
    std::shared_ptr<Platform::SkeletonData> data = co_await wait;
    if (!data) {
        Platform::Log::Error(Platform::LogTag("SkeletonLoading") + "no skeleton at " +
                             reference.Key() + ": " + handle.Error());
        co_return handle;
    }
    // With the skeleton gone the handle still goes back, so that the caller can release it.
    if (alive.expired()) co_return handle;
    skeleton.SetSkeletonData(data);
    skeleton.Initialize(true);
    if (data->FindAnimation("idle") != nullptr) skeleton.SetAnimation(0, "idle", true);
    co_return handle;
}

// The asset reference is taken by value: the copy lives in this coroutine's frame for as long as
// LoadSkeleton refers to it.
Platform::Task<bool> LoadSkeletonFor(Platform::Component& owner,
                                     Platform::SkeletonComponent& skeleton,
                                     Platform::AssetManager& assets,
                                     Platform::AssetReference reference,
                                     Platform::AssetHandle<Platform::SkeletonData>& held) {
    std::weak_ptr<Platform::Component> alive = owner.weak_from_this();
    auto load = LoadSkeleton(skeleton, assets, reference);
    Platform::AssetHandle<Platform::SkeletonData> handle = co_await load;
    // held is the owner's: touched only while the owner lives.
    if (alive.expired()) {
        handle.Release();
        co_return false;
    }
    held.Release();
    held = std::move(handle);
    co_return true;
}

}  // namespace Tarnwell::Game::Battle
