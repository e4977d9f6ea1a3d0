#pragma once
// The board as the economy sees it: twelve slots and the registry of the items in them, over
// a merge config. Items are placed and taken off by hand and announced as the slots manager
// announces them.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/slots/ISlotsManager.h"
#include "game/data/merge/MergeConfig.h"
#include "platform/reactive/Subject.h"

namespace Tarnwell::Game::Economy::Tests {

class BoardDouble final : public Board::ISlotsManager, public Board::IItemStorageService {
public:
    explicit BoardDouble(std::shared_ptr<const ZazeZode::Game::MergeConfig> merge)
        : merge_(std::move(merge)) {
        for (int index = 0; index < 12; ++index) {
            slots_.emplace_back(Board::SlotId{index, "slot-" + std::to_string(index)});
        }
    }

    // A new item of the kind in the slot of the index; its instance id.
    std::string Place(const std::string& kind, int index) {
        Board::ItemSaveData item(kind);
        items_.push_back(item);
        slots_.at(index).SetItem(item.Id);
        onCreateItem_.OnNext(Board::CreateItemInfo{slots_.at(index).SlotId(), std::nullopt});
        return item.Id;
    }
    int fullBoardSignals = 0;

    void Remove(int index) {
        const std::string id = slots_.at(index).ItemId();
        slots_.at(index).RemoveItem();
        std::erase_if(items_, [&](const Board::ItemSaveData& item) { return item.Id == id; });
        onRemoveItem_.OnNext({slots_.at(index).SlotId(), id});
    }

    Platform::Observable<Board::CreateItemInfo> OnCreateItem() const override {
        return onCreateItem_;
    }
    Platform::Observable<RemoveItemEvent> OnRemoveItem() const override { return onRemoveItem_; }
    const Board::SlotSaveData* GetSlotItem(const Board::SlotId& slotId) const override {
        for (const Board::SlotSaveData& slot : slots_) {
            if (slot.SlotId() == slotId) return &slot;
        }
        return nullptr;
    }
    const std::vector<Board::SlotSaveData>& FieldSlots() const override { return slots_; }
    void NotEmptySlots() override { ++fullBoardSignals; }
    bool SetNewField(std::string /*fieldId*/) override { return false; }
    const Board::ItemSaveData* GetItem(std::string_view id) const override {
        for (const Board::ItemSaveData& item : items_) {
            if (item.Id == id) return &item;
        }
        return nullptr;
    }
    const ZazeZode::Game::MergeItemData* GetItemData(std::string_view dataId) const override {
        ZazeZode::Game::MergeItemData* data = nullptr;
        merge_->TryGetDataById(dataId, data);
        return data;
    }

private:
    std::shared_ptr<const ZazeZode::Game::MergeConfig> merge_;
    std::vector<Board::SlotSaveData> slots_;
    std::vector<Board::ItemSaveData> items_;
    Platform::Subject<Board::CreateItemInfo> onCreateItem_;
    Platform::Subject<RemoveItemEvent> onRemoveItem_;
};

}  // namespace Tarnwell::Game::Economy::Tests
