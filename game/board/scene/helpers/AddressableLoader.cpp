/*
 * Every load of a picture or skeleton runs through the Load template: it asks Cached, then
 * HasCached, and only then the asset manager, and hands the result to Keep. The map and the record
 * of its owning manager are static, so all loaders share them. HotLoadNextGrade and LoadItemView
 * start PreloadView without waiting; its results are dropped, and what remains of them is the
 * filled cache.
 */
#include "game/board/scene/helpers/AddressableLoader.h"

#include "game/board/model/merge/MergeManager.h"
#include "game/board/scene/items/SkeletonItemController.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/render/Sprite.h"
#include "platform/skeleton/SkeletonData.h"

namespace Tarnwell::Game::Board {

namespace {

// The type has to be settled before loading, because the cache stores one type per key and a later
// request for another type gets null. The loader is held by reference across the awaits and must
// outlive them.
Platform::Task<> PreloadView(AddressableLoader& loader, Platform::AssetReference viewTemplate,
                             Platform::AssetReference asset) {
    const bool skeletal = co_await loader.IsSkeletalView(std::move(viewTemplate));
    if (skeletal) {
        co_await loader.LoadSkeleton(std::move(asset));
    } else {
        co_await loader.LoadSprite(std::move(asset));
    }
}

}  // namespace

AddressableLoader::AddressableLoader(Platform::IObjectResolver& resolver)
    : AddressableLoader(resolver.ResolveOptional<Platform::AssetManager>(),
                        resolver.ResolveOptional<ZazeZode::Game::MergeConfig>(),
                        resolver.ResolveOptional<MergeManager>()) {}

AddressableLoader::AddressableLoader(std::shared_ptr<Platform::AssetManager> assets,
                                     std::shared_ptr<ZazeZode::Game::MergeConfig> mergeConfig,
                                     std::shared_ptr<MergeManager> mergeManager)
    : assets_(std::move(assets)),
      mergeConfig_(std::move(mergeConfig)),
      mergeManager_(std::move(mergeManager)) {
    // A second loader on the same manager keeps the cache. If the earlier manager is gone, lock()
    // gives null, which differs from the new one, so the old assets are dropped. A loader without
    // a manager leaves the cache alone.
    if (assets_ && CacheOwner().lock() != assets_) {
        LoadedAssets().clear();
        CacheOwner() = assets_;
    }
}

Platform::Task<std::shared_ptr<const Platform::Sprite>> AddressableLoader::LoadSprite(
    Platform::AssetReference reference) {
    return Load<Platform::Sprite>(std::move(reference));
}

Platform::Task<std::shared_ptr<const Platform::SkeletonData>> AddressableLoader::LoadSkeleton(
    Platform::AssetReference reference) {
    return Load<Platform::SkeletonData>(std::move(reference));
}

Platform::Task<bool> AddressableLoader::IsSkeletalView(Platform::AssetReference viewTemplate) {
    // The local copy keeps the manager alive during the await, and no member is read after it.
    std::shared_ptr<Platform::AssetManager> assets = assets_;
    if (!assets) co_return false;
    Platform::AssetHandle<Platform::Prefab> handle =
        assets->LoadAsync<Platform::Prefab>(viewTemplate);
    std::shared_ptr<Platform::Prefab> prefab = co_await handle.Wait();
    const bool skeletal =
        prefab && prefab->Root().GetComponent<SkeletonItemController>() != nullptr;
    handle.Release();
    co_return skeletal;
}

void AddressableLoader::LoadItemView(const std::string& itemDataId) {
    const ZazeZode::Game::MergeItemData* data =
        mergeConfig_ ? mergeConfig_->Get(itemDataId) : nullptr;
    const auto* view =
        data != nullptr ? data->GetComponent<ZazeZode::Game::MergeItemViewComponent>() : nullptr;
    // Without a view template there is no telling a picture from a skeleton, so nothing is
    // preloaded.
    if (view == nullptr || view->ViewController.Key().empty()) return;
    Platform::Forget(PreloadView(*this, view->ViewController, view->Asset));
}

// Unknown ids and items with no next grade are skipped. An id listed twice starts two preloads, of
// which the cache keeps one result.
void AddressableLoader::HotLoadNextGrade(const std::vector<std::string>& ids) {
    if (!mergeConfig_ || !mergeManager_) return;
    for (const std::string& id : ids) {
        const ZazeZode::Game::MergeItemData* data = mergeConfig_->Find(id);
        if (data == nullptr) continue;
        const ZazeZode::Game::MergeItemData* next = mergeManager_->GetNextItemGrade(data);
        if (next != nullptr) LoadItemView(next->Id());
    }
}

// Null means either absent or of another type, and Load tells them apart with HasCached. For a key
// kept as a Sprite and requested as SkeletonData, this gives null, HasCached gives true, and Load
// returns null without loading. The type check is also what makes the cast from void in Load
// valid.
std::shared_ptr<void> AddressableLoader::Cached(const std::string& key, std::type_index type) {
    auto found = LoadedAssets().find(key);
    if (found == LoadedAssets().end() || found->second.type != type) return nullptr;
    return found->second.asset;
}

bool AddressableLoader::HasCached(const std::string& key) {
    return LoadedAssets().contains(key);
}

void AddressableLoader::Keep(const std::string& key, std::type_index type,
                             std::shared_ptr<void> asset) {
    // try_emplace leaves an existing entry as it is. The slower of two racing loads still returns
    // its own asset to its caller, but the cache stays with the first.
    LoadedAssets().try_emplace(key, Entry{type, std::move(asset)});
}

void AddressableLoader::ClearCache() {
    LoadedAssets().clear();
    // With no owner recorded, the next loader built with a manager becomes the owner.
    CacheOwner().reset();
}

std::size_t AddressableLoader::CachedCount() {
    return LoadedAssets().size();
}

std::unordered_map<std::string, AddressableLoader::Entry>& AddressableLoader::LoadedAssets() {
    static std::unordered_map<std::string, Entry> loaded;
    return loaded;
}

// Held weakly, so the cache does not prolong the manager's life.
std::weak_ptr<Platform::AssetManager>& AddressableLoader::CacheOwner() {
    static std::weak_ptr<Platform::AssetManager> owner;
    return owner;
}

}  // namespace Tarnwell::Game::Board
