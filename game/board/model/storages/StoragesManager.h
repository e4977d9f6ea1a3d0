#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "game/board/model/storages/IStoragesManager.h"
#include "game/board/model/storages/StoragesState.h"
#include "game/data/keys/MergeItemKey.h"
#include "game/data/merge/infos/StorageItemInfo.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class ItemStorageService;
class ItemsFactory;
class SlotsManager;

// Storages hold item kinds off the board: an item dropped on a storage that accepts it is
// put away, and comes back later as a new item. A storage is bought, then upgraded, through
// its reward; its capacity follows its level. A storage's record stays when its item leaves
// the board, and buying it again brings the item back.
class StoragesManager final : public ZazeZode::Core::IManager, public IStoragesManager {
    BUNKER_TYPE("Tarnwell.Game.Board", StoragesManager, "Tarnwell.Game")

public:
    using Key = ZazeZode::Game::MergeItemKey;

    // The state, the board's slots, registry and factory; the message bus, when the program
    // has one, at the first full storage.
    explicit StoragesManager(Platform::IObjectResolver& resolver);

    // The storage kind after an item went in or came out.
    Platform::Observable<Key> OnChange() const { return onChange_.AsObservable(); }
    // The storage kind after each UpgradeStorage.
    Platform::Observable<Key> OnUpgrade() const { return onUpgrade_.AsObservable(); }
    const std::vector<StorageSaveData>& Storages() const override { return state_->Storages(); }

    // None when the kind is not owned.
    const StorageSaveData* GetStorageSaveData(const Key& storageKey) const;
    // -1 when not owned.
    int StorageLevel(const Key& storageKey) const;
    bool IsOnField(const Key& storageKey) const;
    // The capacity of the kind at the level; -1 for a level the kind does not have.
    int GetSlots(const Key& storageKey, int level) const;
    // False when not owned.
    bool IsMaxLevel(const Key& storageKey) const;
    // Buys the storage, raises its level (never past the top level) while it stands on the
    // board, or else brings its item back to the board.
    void UpgradeStorage(const Key& storageKey) override;
    // A full board is announced and gets no item.
    void SpawnStorage(const Key& storageKey);
    // True when the dragged item went into the target storage; a full storage says so in a
    // board alert.
    bool TryAddItem(const std::string& draggedItemId, const std::string& targetItemId);
    // One stored item of the kind back onto the board; nothing on a full board or for a kind
    // the storage does not hold.
    void TakeItem(const StorageSaveData& storage, const Key& itemKey);

private:
    const ZazeZode::Game::StorageItemInfo* StorageInfo(const std::string& storageId) const;
    // The capacity at the record's level; a level past the top one has the top one's.
    int Capacity(const StorageSaveData& storage) const;
    void AlertFull(const std::string& storageId) const;

    Platform::IObjectResolver& resolver_;
    std::shared_ptr<StoragesState> state_;
    std::shared_ptr<ItemStorageService> itemStorage_;
    std::shared_ptr<ItemsFactory> itemsFactory_;
    std::shared_ptr<SlotsManager> slotsManager_;
    Platform::Subject<Key> onChange_;
    Platform::Subject<Key> onUpgrade_;
};

}  // namespace Tarnwell::Game::Board
