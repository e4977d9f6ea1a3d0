/*
 * Moves items between the board and the storage records and raises storage levels. The records
 * live in StoragesState, while capacities come from the storage's item info, so each limit is
 * worked out from a record's level when it is needed. TryAddItem turns a board item into a stored
 * kind, and TakeItem creates a new item from a stored kind. Both write the state first, then
 * change the board, and publish the storage kind last.
 */
#include "game/board/model/storages/StoragesManager.h"

#include <algorithm>

#include "game/board/model/alerts/BlackAlertInfo.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/items/ItemsFactory.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/StoredComponent.h"
#include "platform/log/Log.h"
#include "platform/reactive/MessageBus.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::Board {

using ZazeZode::Modules::Localization::LocalizationUtils;

namespace {

const std::string& Tag() {
    static const std::string tag = Platform::LogTag("StoragesManager");
    return tag;
}

}  // namespace

StoragesManager::StoragesManager(Platform::IObjectResolver& resolver)
    : resolver_(resolver),
      state_(resolver.Resolve<StoragesState>()),
      itemStorage_(resolver.Resolve<ItemStorageService>()),
      itemsFactory_(resolver.Resolve<ItemsFactory>()),
      slotsManager_(resolver.Resolve<SlotsManager>()) {}

const StorageSaveData* StoragesManager::GetStorageSaveData(const Key& storageKey) const {
    return state_->Find(storageKey.ToString());
}

int StoragesManager::StorageLevel(const Key& storageKey) const {
    const StorageSaveData* storage = GetStorageSaveData(storageKey);
    // Level 0 is a real level, the one a new record starts at, so -1 is needed to mark a storage
    // that is not owned.
    return storage ? storage->Level : -1;
}

bool StoragesManager::IsOnField(const Key& storageKey) const {
    // Compares kinds, not item ids, so any item of the storage's kind on the board counts.
    return std::ranges::any_of(itemStorage_->Items(), [&](const ItemSaveData& item) {
        return storageKey.Equals(std::string_view(item.DataId));
    });
}

const ZazeZode::Game::StorageItemInfo* StoragesManager::StorageInfo(
    const std::string& storageId) const {
    // The cast gives null for an item info of another type, which is how the callers notice that a
    // kind is no storage.
    return dynamic_cast<const ZazeZode::Game::StorageItemInfo*>(
        itemStorage_->GetItemInfo(storageId));
}

int StoragesManager::GetSlots(const Key& storageKey, int level) const {
    const ZazeZode::Game::StorageItemInfo* info = StorageInfo(storageKey.ToString());
    // Levels index SlotsCount from 0: with the counts 4, 6, 8, level 2 gives 8 and level 3 gives
    // -1.
    if (!info || level < 0 || level >= static_cast<int>(info->SlotsCount.size())) return -1;
    return info->SlotsCount[level];
}

bool StoragesManager::IsMaxLevel(const Key& storageKey) const {
    const StorageSaveData* storage = GetStorageSaveData(storageKey);
    if (!storage) return false;
    const ZazeZode::Game::StorageItemInfo* info = StorageInfo(storage->Id);
    const int levels = info ? static_cast<int>(info->SlotsCount.size()) : 0;
    // With three slot counts the top level is 2, since 2 + 1 >= 3. A kind without storage info has
    // no levels here, so its record counts as being at the top and UpgradeStorage leaves its level
    // alone.
    return storage->Level >= 0 && storage->Level + 1 >= levels;
}

int StoragesManager::Capacity(const StorageSaveData& storage) const {
    const ZazeZode::Game::StorageItemInfo* info = StorageInfo(storage.Id);
    // The empty check must come before the clamp, which needs an upper bound of at least 0. With
    // the counts 4, 6, 8, a saved level of 5 is read as 2 and gives 8.
    if (!info || info->SlotsCount.empty()) return 0;
    const int top = static_cast<int>(info->SlotsCount.size()) - 1;
    return info->SlotsCount[std::clamp(storage.Level, 0, top)];
}

void StoragesManager::UpgradeStorage(const Key& storageKey) {
    const std::string id = storageKey.ToString();
    const StorageSaveData* storage = state_->Find(id);
    if (!storage) {
        // The record is made before the item. If the board is full the storage is still owned at
        // level 0, and a later call finds the record but no item and spawns it then.
        state_->AddStorage(id);
        SpawnStorage(storageKey);
    } else if (IsOnField(storageKey)) {
        if (IsMaxLevel(storageKey)) {
            Platform::Log::Warning(Tag() + "The storage " + id + " is at its top level already");
        } else {
            state_->SetLevel(id, storage->Level + 1);
        }
    } else {
        SpawnStorage(storageKey);
    }
    // Fires on all paths, also when the level was at its top or a full board got no item, so
    // subscribers should read the level anew.
    onUpgrade_.OnNext(storageKey);
}

void StoragesManager::SpawnStorage(const Key& storageKey) {
    if (!slotsManager_->IsHaveEmptySlot()) {
        slotsManager_->NotEmptySlots();
        return;
    }
    itemsFactory_->CreateItem(storageKey.ToString(), std::nullopt, std::nullopt, nullptr);
}

bool StoragesManager::TryAddItem(const std::string& draggedItemId,
                                 const std::string& targetItemId) {
    const ItemSaveData* target = itemStorage_->GetItem(targetItemId);
    const StorageSaveData* storage = target ? state_->Find(target->DataId) : nullptr;
    if (!storage) return false;
    const ItemSaveData* dragged = itemStorage_->GetItem(draggedItemId);
    const ZazeZode::Game::MergeItemData* draggedData =
        dragged ? itemStorage_->GetItemData(dragged->DataId) : nullptr;
    const auto* stored =
        draggedData ? draggedData->GetComponent<ZazeZode::Game::StoredComponent>() : nullptr;
    // Copied so that the acceptance test, the alert and the event use the same id, whatever the
    // later writes do to the record.
    const std::string storageId = storage->Id;
    if (!stored || std::ranges::none_of(stored->Storages, [&](const Key& accepted) {
            return accepted.Equals(std::string_view(storageId));
        })) {
        return false;
    }
    if (static_cast<int>(storage->Items.size()) >= Capacity(*storage)) {
        AlertFull(storageId);
        return false;
    }
    // The kind is stored before the item leaves its slot, because it is read from the dragged
    // item's board record.
    state_->AddItemInStorage(storageId, dragged->DataId);
    slotsManager_->RemoveItemFromSlotBySlotId(slotsManager_->GetSlotIdByItemId(draggedItemId));
    onChange_.OnNext(Key(storageId));
    return true;
}

void StoragesManager::AlertFull(const std::string& storageId) const {
    const ZazeZode::Game::MergeItemData* data = itemStorage_->GetItemData(storageId);
    const auto* description =
        data ? data->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    const std::string name = description ? LocalizationUtils::Localize(description->Name) : "";
    const BlackAlertInfo alert{LocalizationUtils::Localize("Storages/STORAGE_FULL", {name}),
                               std::nullopt};
    // The bus is looked up at each alert and may be absent, in which case the full storage is
    // refused without a message.
    if (auto bus = resolver_.ResolveOptional<Platform::MessageBus>()) bus->Publish(alert);
}

void StoragesManager::TakeItem(const StorageSaveData& storage, const Key& itemKey) {
    // Space is checked before the state is touched; otherwise a stored kind could be taken out
    // with no slot to receive it.
    if (!slotsManager_->IsHaveEmptySlot()) return;
    const std::string storageId = storage.Id;
    // Only the id of the passed record is used; the state looks up its own record and decides
    // whether the kind is there.
    if (!state_->TakeItem(storageId, itemKey.ToString())) {
        Platform::Log::Error(Tag() + "The storage " + storageId + " holds no " +
                             itemKey.ToString());
        return;
    }
    itemsFactory_->CreateItem(itemKey.ToString(), std::nullopt, std::nullopt, nullptr);
    onChange_.OnNext(Key(storageId));
}

}  // namespace Tarnwell::Game::Board
