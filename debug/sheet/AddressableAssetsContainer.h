#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetManager.h"
#include "platform/assets/AssetReference.h"
#include "platform/async/Task.h"

namespace ZazeZode::Modules::Debug {

// The assets a debug page or root page loaded, released together. A load's handle is kept
// from its start, so a release while it runs drops it too. Usable again after Dispose.
template <class T>
class AddressableAssetsContainer {
public:
    AddressableAssetsContainer() = default;
    ~AddressableAssetsContainer() { Dispose(); }
    AddressableAssetsContainer(const AddressableAssetsContainer&) = delete;
    AddressableAssetsContainer& operator=(const AddressableAssetsContainer&) = delete;

    // Where loads go; without a manager every load fails.
    void SetAssets(std::shared_ptr<Platform::AssetManager> assets) { assets_ = std::move(assets); }

    // Fails (std::runtime_error) when the asset cannot be loaded; its handle stays kept.
    Platform::Task<std::shared_ptr<T>> LoadAsset(Platform::AssetReference reference) {
        if (!assets_) throw std::runtime_error("No asset manager to load " + reference.Key());
        Platform::AssetHandle<T> handle = assets_->LoadAsync<T>(reference);
        handles_.push_back(handle);
        std::shared_ptr<T> asset = co_await handle.Wait();
        if (!asset) {
            throw std::runtime_error("Cannot load the asset " + reference.Key() + ": " +
                                     handle.Error());
        }
        co_return asset;
    }

    void Dispose() {
        for (Platform::AssetHandle<T>& handle : handles_) handle.Release();
        handles_.clear();
    }

    std::size_t HandleCount() const { return handles_.size(); }

private:
    std::shared_ptr<Platform::AssetManager> assets_;
    std::vector<Platform::AssetHandle<T>> handles_;
};

}  // namespace ZazeZode::Modules::Debug
