#pragma once

#include <string>
#include <utility>

#include "game/board/model/slots/SlotId.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Board {

// One slot and the instance id of the item in it; an empty id is a free slot. Row and column
// follow from the index and the field's width and are not saved.
class SlotSaveData {
public:
    SlotSaveData() = default;
    explicit SlotSaveData(Board::SlotId slotId) : slotId_(std::move(slotId)) {}

    const std::string& ItemId() const { return itemId_; }
    const Board::SlotId& SlotId() const { return slotId_; }
    int RowNumber() const { return rowNumber_; }
    int ColumnNumber() const { return columnNumber_; }
    bool IsEmpty() const { return itemId_.empty(); }

    void SetItem(std::string itemId) { itemId_ = std::move(itemId); }
    void RemoveItem() { itemId_.clear(); }
    void SetRowAndColumn(int row, int column) {
        rowNumber_ = row;
        columnNumber_ = column;
    }

    void VisitFields(Platform::JsonFields& fields) {
        fields("item_id", itemId_);
        fields("Slot_id", slotId_);
    }

private:
    std::string itemId_;
    Board::SlotId slotId_;
    int rowNumber_ = 0;
    int columnNumber_ = 0;
};

}  // namespace Tarnwell::Game::Board
