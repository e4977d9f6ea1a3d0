#pragma once
// A counted claim on one load of an asset. Every LoadAsync gives a new claim; the asset stays
// loaded while any claim on it is unreleased. Copies of a handle share one claim: Release on
// any of them releases it once, and all of them turn invalid. Awaiting a handle gives the
// asset, or null when the load failed (Error says why) or the handle was released.
// Handles may outlive their AssetManager; releasing them then does nothing.

#include <memory>
#include <string>
#include <typeindex>

#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"

namespace Platform {

enum class AssetLoadStatus { Loading, Succeeded, Failed };

namespace Internal {

struct AssetSlot {
    std::string address;
    std::type_index type;
    int refCount = 0;
    bool cached = false;  // still the slot later loads of the same asset share
    AssetLoadStatus status = AssetLoadStatus::Loading;
    std::shared_ptr<void> value;
    std::string error;
    CompletionSource<void> done;

    explicit AssetSlot(std::string addressOfAsset, std::type_index assetType)
        : address(std::move(addressOfAsset)), type(assetType) {}
};

class IAssetSlotOwner {
public:
    virtual ~IAssetSlotOwner() = default;
    virtual void ReleaseSlot(const std::shared_ptr<AssetSlot>& slot) = 0;
};

struct AssetClaim {
    std::weak_ptr<IAssetSlotOwner> owner;
    std::shared_ptr<AssetSlot> slot;
    bool released = false;

    void Release() {
        if (released || !slot) return;
        released = true;
        if (std::shared_ptr<IAssetSlotOwner> alive = owner.lock()) alive->ReleaseSlot(slot);
    }
    ~AssetClaim() = default;  // an unreleased claim keeps its asset loaded on purpose
};

}  // namespace Internal

template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<Internal::AssetClaim> claim) : claim_(std::move(claim)) {}

    // True from the load until Release; a failed load's handle is valid until released too.
    bool IsValid() const { return claim_ && !claim_->released; }
    void Release() {
        if (claim_) claim_->Release();
    }

    AssetLoadStatus Status() const {
        return claim_ ? claim_->slot->status : AssetLoadStatus::Failed;
    }
    bool IsDone() const { return Status() != AssetLoadStatus::Loading; }
    bool Succeeded() const { return Status() == AssetLoadStatus::Succeeded; }
    std::string Error() const {
        return claim_ ? claim_->slot->error : std::string("no load behind this handle");
    }

    // The asset once loaded; null while loading, after a failure, or once released.
    std::shared_ptr<T> Result() const {
        if (!IsValid() || !Succeeded()) return nullptr;
        return std::static_pointer_cast<T>(claim_->slot->value);
    }

    // Waits for the load to end. Never throws for a failed load.
    Task<std::shared_ptr<T>> Wait() const { return WaitFor(claim_); }

private:
    static Task<std::shared_ptr<T>> WaitFor(std::shared_ptr<Internal::AssetClaim> claim) {
        if (!claim) co_return nullptr;
        std::shared_ptr<Internal::AssetSlot> slot = claim->slot;
        if (slot->status == AssetLoadStatus::Loading) co_await slot->done.GetTask();
        if (claim->released || slot->status != AssetLoadStatus::Succeeded) co_return nullptr;
        co_return std::static_pointer_cast<T>(slot->value);
    }

    std::shared_ptr<Internal::AssetClaim> claim_;
};

}  // namespace Platform
