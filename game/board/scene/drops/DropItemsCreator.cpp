/*
 * Runs a creator through its fixed steps and turns the result into flying icons: availability,
 * injection, spawn point, burst data, then the hand-over to the items manager. The creator is
 * shared with each icon's release handler, so it outlives the coroutine until its arrivals are
 * handled. Sprites go through a separate cache of load handles keyed by asset key.
 */
#include "game/board/scene/drops/DropItemsCreator.h"

#include <exception>

#include "game/economy/drops/BaseDropItem.h"
#include "game/economy/drops/IDropItemsManager.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/SceneServices.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Board {

namespace {
const std::string kTag = Platform::LogTag("DropItemsCreator");
}

DropItemsCreator::DropItemsCreator(Platform::IObjectResolver& resolver)
    : resolver_(resolver),
      dropItemsManager_(
          resolver.ResolveOptional<ZazeZode::Modules::DropItems::IDropItemsManager>()),
      assets_(resolver.ResolveOptional<Platform::AssetManager>()) {}

std::shared_ptr<DropItemsCreator> DropItemsCreator::FindLoaded(
    Platform::IObjectResolver& resolver) {
    return Platform::ResolveHereOrFromScenes<DropItemsCreator>(resolver);
}

void DropItemsCreator::CreateDropItem(std::shared_ptr<IDropItemCreator> creator,
                                      Platform::Node* rootItems) {
    if (!creator) return;
    Platform::Forget(Create(std::move(creator), rootItems));
}

// The order matters: IsAvailable is asked before anything is injected, so it may rest only on what
// the creator was built with, and the spawn point needs the injected services. An exception in a
// step ends the burst here, since nobody awaits this task.
Platform::Task<> DropItemsCreator::Create(std::shared_ptr<IDropItemCreator> creator,
                                          Platform::Node* rootItems) {
    try {
        if (!creator->IsAvailable()) co_return;
        creator->Inject(resolver_);
        creator->CreateSpawnPosition();
        std::shared_ptr<ZazeZode::Modules::DropItems::IDropItemData> data =
            co_await creator->CreateDropItems();
        if (!data || !dropItemsManager_) co_return;
        // Counted only once there is data and a manager to take it.
        ++bursts_;
        PostReleaseItems(dropItemsManager_->DropItems(data, rootItems), creator);
    } catch (const std::exception& error) {
        Platform::Log::Error(kTag + error.what());
    }
}

Platform::Task<std::shared_ptr<const Platform::Sprite>> DropItemsCreator::LoadSprite(
    Platform::AssetReference reference) {
    const std::string key = reference.Key();
    // A handle is stored before its load is awaited, so a second request for the same key waits on
    // the first load. Inserting other keys meanwhile is harmless, as std::map keeps its entries in
    // place.
    if (auto found = loadedSprites_.find(key); found != loadedSprites_.end()) {
        co_return co_await found->second.Wait();
    }
    if (!assets_ || key.empty()) co_return nullptr;
    Platform::AssetHandle<Platform::Sprite> handle =
        assets_->LoadAsync<Platform::Sprite>(reference);
    // The first load of a key is the one kept.
    auto [kept, added] = loadedSprites_.emplace(key, std::move(handle));
    co_return co_await kept->second.Wait();
}

void DropItemsCreator::PostReleaseItems(
    const std::vector<ZazeZode::Modules::DropItems::BaseDropItem*>& items,
    const std::shared_ptr<IDropItemCreator>& creator) {
    for (ZazeZode::Modules::DropItems::BaseDropItem* item : items) {
        if (item == nullptr) continue;
        // Each item gets its own flag, so three icons give up to three PostRelease calls, one per
        // icon, even if an item reports its release again.
        auto once = std::make_shared<bool>(false);
        item->Disposable().Add(item->OnReleaseItem().Subscribe(
            [creator, once](ZazeZode::Modules::DropItems::BaseDropItem*) {
                if (*once) return;
                *once = true;
                Platform::Forget(creator->PostRelease());
            }));
    }
}

}  // namespace Tarnwell::Game::Board
