#pragma once
// Loading by address or asset GUID through a catalogue, with counted handles.
//
// Each asset kind has a loader registered for its C++ type (RegisterLoader); the render,
// text and engine libraries register theirs (sprites, fonts, prefabs) and this one gives
// plain text and byte assets. Loads of the same asset as the same type share one load while
// any handle on it is unreleased; the last release drops it. A failed load reports the
// failure to every handle that waits on it and is not cached: the next load tries again.
// Releasing the last handle while a load runs lets it finish and drops its result.
//
// InstantiateAsync loads an asset, makes an instance of it and keeps the load for as long as
// the instance lives; ReleaseInstance destroys the instance and releases the load.
// Main thread only; the manager must outlive the loads it started.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/assets/AssetCatalogue.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"

namespace Platform {

class AssetManager {
public:
    template <class T>
    using Loader = std::function<Task<std::shared_ptr<T>>(AssetEntry entry)>;

    explicit AssetManager(AssetCatalogue catalogue);
    // The catalogue never changes once given, so others may share it rather than copy it.
    explicit AssetManager(std::shared_ptr<const AssetCatalogue> catalogue);
    ~AssetManager();
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    const AssetCatalogue& Catalogue() const { return *catalogue_; }
    // For readers off the main thread, and for owners that outlive the manager.
    const std::shared_ptr<const AssetCatalogue>& SharedCatalogue() const { return catalogue_; }

    // typeNames are the catalogue types this loader reads ("Sprite"); entries of another
    // type are refused when loaded as T, entries without a type are accepted. A loader
    // throws to report a failure. A second registration for T replaces the first.
    template <class T>
    void RegisterLoader(std::vector<std::string> typeNames, Loader<T> loader) {
        loaders_[std::type_index(typeid(T))] =
            ErasedLoader{std::move(typeNames), [loader = std::move(loader)](AssetEntry entry) {
                             return Erase(loader(std::move(entry)));
                         }};
    }

    // key: a GUID or an address (an asset reference's Key()). Never fails synchronously: an unknown
    // key or type gives a handle whose load has already failed.
    template <class T>
    AssetHandle<T> LoadAsync(std::string_view key) {
        return AssetHandle<T>(Claim(key, std::type_index(typeid(T))));
    }
    // By the reference's Key(); an unset reference gives a failed handle like an unknown key.
    template <class T>
    AssetHandle<T> LoadAsync(const AssetReference& reference) {
        return LoadAsync<T>(std::string_view(reference.Key()));
    }

    // Whether the key names an asset that a loader for T reads, so that a load of it would
    // not fail before it starts.
    template <class T>
    bool CanLoad(std::string_view key) const {
        return Loadable(key, std::type_index(typeid(T)));
    }

    // Calls create with the loaded asset; destroy runs at ReleaseInstance. Null when the
    // load failed or create gave nothing (the load is released then).
    template <class TAsset, class TInstance>
    Task<TInstance*> InstantiateAsync(
        std::string key, std::function<TInstance*(const std::shared_ptr<TAsset>&)> create,
        std::function<void(TInstance*)> destroy) {
        AssetHandle<TAsset> handle = LoadAsync<TAsset>(key);
        std::shared_ptr<TAsset> asset = co_await handle.Wait();
        TInstance* instance = asset ? create(asset) : nullptr;
        if (instance == nullptr) {
            handle.Release();
            co_return nullptr;
        }
        instances_.push_back(TrackedInstance{instance, [handle, destroy, instance]() mutable {
                                                 if (destroy) destroy(instance);
                                                 handle.Release();
                                             }});
        co_return instance;
    }
    // False (nothing happens) when the instance was not made by InstantiateAsync or was
    // released already.
    bool ReleaseInstance(const void* instance);
    std::size_t TrackedInstanceCount() const { return instances_.size(); }

    // For tests and the debug menu: loads shared right now, and the claims on one of them.
    std::size_t CachedLoadCount() const;
    int ClaimCount(std::string_view key) const;

private:
    class Store;
    struct ErasedLoader {
        std::vector<std::string> typeNames;
        std::function<Task<std::shared_ptr<void>>(AssetEntry)> load;
    };
    struct TrackedInstance {
        const void* instance;
        std::function<void()> release;
    };

    template <class T>
    static Task<std::shared_ptr<void>> Erase(Task<std::shared_ptr<T>> typed) {
        std::shared_ptr<T> value = co_await std::move(typed);
        co_return std::static_pointer_cast<void>(std::move(value));
    }

    static Task<void> RunLoad(std::weak_ptr<Store> store, std::shared_ptr<Internal::AssetSlot> slot,
                              std::function<Task<std::shared_ptr<void>>(AssetEntry)> load,
                              AssetEntry entry);
    std::shared_ptr<Internal::AssetClaim> Claim(std::string_view key, std::type_index type);
    bool Loadable(std::string_view key, std::type_index type) const;
    static bool Accepts(const ErasedLoader& loader, const AssetEntry& entry);

    std::shared_ptr<const AssetCatalogue> catalogue_;
    std::unordered_map<std::type_index, ErasedLoader> loaders_;
    std::shared_ptr<Store> store_;
    std::vector<TrackedInstance> instances_;
};

}  // namespace Platform
