/*
 * Loads one asset through the catalogue and hands it to the caller's targets, as skeleton data or
 * as a sprite. Load numbers itself from loads_, releases what was held, waits for the new asset,
 * and delivers it only if the owner still lives and the number is still the latest.
 */
#include "game/ui/main/SkeletalPictureLoad.h"

#include "common/extensions/AsyncOperationExtensions.h"
#include "platform/assets/AssetManager.h"
#include "platform/engine/Component.h"

namespace Tarnwell::Game::UI::Main {

Platform::Task<> SkeletalPictureLoad::Load(std::weak_ptr<Platform::Component> owner,
                                           Platform::AssetManager* assets,
                                           Platform::AssetReference reference, Targets targets) {
    // With two overlapping calls the first takes 1 and the second 2; when the first resumes, 1 no
    // longer equals loads_ and it stops. A reference that is not found also takes a number, so it
    // cancels a load still waiting.
    const int load = ++loads_;
    const Platform::AssetEntry* entry = assets != nullptr && reference.IsSet()
                                            ? assets->Catalogue().Find(reference.Key())
                                            : nullptr;
    if (entry == nullptr) {
        targets.hideBoth();
        co_return;
    }
    // The match is exact; an entry of another type is loaded as a sprite.
    const bool skeletal = entry->Type == "Skeleton";
    Release();
    // The owner is tested first because loads_ is a member of this object, which may be gone along
    // with the owner.
    auto alive = [&] {
        std::shared_ptr<Platform::Component> component = owner.lock();
        return component && !component->IsDestroyed() && load == loads_;
    };
    if (skeletal) {
        skeleton_ = assets->LoadAsync<Platform::SkeletonData>(reference);
        // The wait runs on a local copy, as a later Load or Release may change the member
        // meanwhile.
        Platform::AssetHandle<Platform::SkeletonData> handle = skeleton_;
        std::shared_ptr<Platform::SkeletonData> data = co_await handle.Wait();
        if (!alive()) co_return;
        targets.showSkeleton(std::move(data));
    } else {
        sprite_ = assets->LoadAsync<Platform::Sprite>(reference);
        Platform::AssetHandle<Platform::Sprite> handle = sprite_;
        std::shared_ptr<Platform::Sprite> sprite = co_await handle.Wait();
        if (!alive()) co_return;
        targets.showSprite(std::move(sprite));
    }
}

// Handles both kinds, so callers need not know which one was loaded.
void SkeletalPictureLoad::Release() {
    ZazeZode::Common::AsyncOperationExtensions::SafeRelease(skeleton_);
    ZazeZode::Common::AsyncOperationExtensions::SafeRelease(sprite_);
}

}  // namespace Tarnwell::Game::UI::Main
