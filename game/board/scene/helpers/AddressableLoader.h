#pragma once
// Loads the pictures and skeletons of board items by asset reference through one cache for
// the whole process, and preloads the views of the next grade of items. A finished load is
// kept for good: the first one to finish stays when two loads of one asset race.

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/assets/AssetManager.h"
#include "platform/async/Task.h"
#include "platform/engine/AssetReference.h"
#include "platform/types/TypeName.h"

namespace Platform {
class IObjectResolver;
class SkeletonData;
struct Sprite;
}  // namespace Platform

namespace ZazeZode::Game {
class MergeConfig;
}

namespace Tarnwell::Game::Board {

class MergeManager;

class AddressableLoader {
    BUNKER_TYPE("Tarnwell.Game.Board", AddressableLoader, "Tarnwell.Runtime")

public:
    explicit AddressableLoader(Platform::IObjectResolver& resolver);
    AddressableLoader(std::shared_ptr<Platform::AssetManager> assets,
                      std::shared_ptr<ZazeZode::Game::MergeConfig> mergeConfig,
                      std::shared_ptr<MergeManager> mergeManager);

    // Null when the cached asset is of another type; throws when the load fails.
    template <class T>
    Platform::Task<std::shared_ptr<const T>> Load(Platform::AssetReference reference) {
        const std::string key = reference.Key();
        if (std::shared_ptr<void> cached = Cached(key, std::type_index(typeid(T)))) {
            co_return std::static_pointer_cast<const T>(cached);
        }
        if (HasCached(key)) co_return nullptr;
        if (!assets_) throw std::runtime_error("[AddressableLoader] no assets to load " + key);
        Platform::AssetHandle<T> handle = assets_->LoadAsync<T>(key);
        std::shared_ptr<T> loaded = co_await handle.Wait();
        handle.Release();
        if (!loaded)
            throw std::runtime_error("[AddressableLoader] " + key + " could not be loaded");
        Keep(key, std::type_index(typeid(T)), loaded);
        co_return loaded;
    }
    Platform::Task<std::shared_ptr<const Platform::Sprite>> LoadSprite(
        Platform::AssetReference reference);
    Platform::Task<std::shared_ptr<const Platform::SkeletonData>> LoadSkeleton(
        Platform::AssetReference reference);

    // Whether a kind's view template shows a skeleton: its root holds a skeletal item view.
    // False when the template cannot be loaded.
    Platform::Task<bool> IsSkeletalView(Platform::AssetReference viewTemplate);

    // Starts the preload of one kind's view; nothing is awaited.
    void LoadItemView(const std::string& itemDataId);
    void HotLoadNextGrade(const std::vector<std::string>& ids);

    // The process-wide cache belongs to one asset manager; for tests and a new composition.
    static void ClearCache();
    static std::size_t CachedCount();

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> asset;
    };
    // The cached asset when it is of that type; null otherwise.
    std::shared_ptr<void> Cached(const std::string& key, std::type_index type);
    bool HasCached(const std::string& key);
    void Keep(const std::string& key, std::type_index type, std::shared_ptr<void> asset);
    static std::unordered_map<std::string, Entry>& LoadedAssets();
    static std::weak_ptr<Platform::AssetManager>& CacheOwner();

    std::shared_ptr<Platform::AssetManager> assets_;
    std::shared_ptr<ZazeZode::Game::MergeConfig> mergeConfig_;
    std::shared_ptr<MergeManager> mergeManager_;
};

}  // namespace Tarnwell::Game::Board
