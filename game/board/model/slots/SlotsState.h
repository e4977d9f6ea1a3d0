#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/save/BaseSavable.h"
#include "game/board/model/slots/SlotSaveData.h"
#include "game/data/fields/FieldsConfig.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// The saved board: the current field row and every slot of it in index order. Each write
// marks the state changed.
class SlotsState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Board", SlotsState, "Tarnwell.Game")

public:
    explicit SlotsState(Platform::IObjectResolver& resolver);
    explicit SlotsState(std::shared_ptr<const ZazeZode::Game::FieldsConfig> fieldsConfig);

    std::string SaveKey() const override { return "SlotsState"; }

    // After the saved text was read: a new game gets the starting field with free slots; a
    // saved field whose row is gone falls back to the starting field, keeping the items
    // whose slots it has; slots that do not fit their field are made again the same way.
    Platform::Task<> Init() override;

    const std::string& FieldId() const { return fieldId_; }
    // The current field's row; none only when the design data has no starting field.
    const ZazeZode::Game::FieldData* Field() const;
    // Every slot in index order.
    const std::vector<SlotSaveData>& FieldSlots() const { return fieldSlots_; }
    // None when the current field has no such slot.
    const SlotSaveData* GetSlot(const SlotId& slotId) const;

    // False, writing nothing, when the field has no such slot.
    bool SetItemInSlot(const SlotId& slotId, std::string itemId);
    bool RemoveItemFromSlot(const SlotId& slotId);
    // Rebuilds the slots for another field row, keeping each item at its index, with new
    // slot ids. Refused (logged) for a field id without row and for a field too small for
    // the items on the board.
    bool SetNewField(std::string fieldId);

    // Items that Init could not keep on the fallback field; their owner unregisters them.
    std::vector<std::string> TakeDroppedItems();

    void VisitFields(Platform::JsonFields& fields) override {
        fields("field_slots", fieldSlots_);
        fields("field_data_id", fieldId_);
    }

private:
    // The slots of the current field, items copied over by index; items beyond it dropped.
    void UpdateField();
    void UpdateSlotsDictionary();
    bool SlotsFitField(const ZazeZode::Game::FieldData& field) const;
    const ZazeZode::Game::FieldData* FindField(std::string_view id) const;

    std::shared_ptr<const ZazeZode::Game::FieldsConfig> fieldsConfig_;
    std::vector<SlotSaveData> fieldSlots_;
    std::string fieldId_;
    std::unordered_map<SlotId, std::size_t> slotIndexes_;
    std::vector<std::string> droppedItems_;
};

}  // namespace Tarnwell::Game::Board
