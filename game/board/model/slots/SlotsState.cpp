/*
 * Holds the slots in a vector by index and finds them by id through a map of positions. Init
 * settles the field row first, then either rebuilds the slots or only refreshes the map; a field
 * change goes through the same rebuild after its own checks. The map and the row and column
 * numbers are derived, so they must be refreshed after a load or rebuild of the vector. Items that
 * a rebuild cannot place wait in a list until they are taken.
 */
#include "game/board/model/slots/SlotsState.h"

#include <unordered_set>
#include <utility>

#include "game/data/GuidText.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Board {

namespace {

using ZazeZode::Game::FieldData;

const std::string& Tag() {
    static const std::string tag = Platform::LogTag("SlotsState");
    return tag;
}

}  // namespace

SlotsState::SlotsState(Platform::IObjectResolver& resolver)
    : SlotsState(resolver.Resolve<ZazeZode::Game::FieldsConfig>()) {}

SlotsState::SlotsState(std::shared_ptr<const ZazeZode::Game::FieldsConfig> fieldsConfig)
    : fieldsConfig_(std::move(fieldsConfig)) {}

// The pointer leads into the config that this object shares, and the first row wins if an id
// repeats.
const FieldData* SlotsState::FindField(std::string_view id) const {
    for (const FieldData& field : fieldsConfig_->FieldsDatas) {
        if (field.Id == id) return &field;
    }
    return nullptr;
}

const FieldData* SlotsState::Field() const {
    return FindField(fieldId_);
}

Platform::Task<> SlotsState::Init() {
    const FieldData* start = fieldsConfig_->GetStartField();
    bool rebuild = false;
    if (fieldId_.empty()) {
        if (start) fieldId_ = start->Id;
    } else if (!Field() && start) {
        Platform::Log::Error(Tag() + "The saved field " + fieldId_ +
                             " has no row; the board moves to the starting field " + start->Id);
        fieldId_ = start->Id;
        rebuild = true;
    }
    const FieldData* field = Field();
    if (!field) {
        Platform::Log::Error(Tag() + "No field row for " + fieldId_ + "; the board has no slots");
    } else if (!fieldSlots_.empty() && !rebuild && !SlotsFitField(*field)) {
        Platform::Log::Error(Tag() + "The saved slots do not match the field " + fieldId_ +
                             "; they are made again");
        rebuild = true;
    }
    // A board that fits is only indexed, so its slot ids stay as saved; a rebuild gives every slot
    // a new id.
    if (field && (fieldSlots_.empty() || rebuild)) {
        UpdateField();
    } else {
        UpdateSlotsDictionary();
    }
    for (const std::string& item : droppedItems_) {
        Platform::Log::Error(Tag() + "The item " + item + " has no slot on the field " + fieldId_);
    }
    SetChanged(true);
    co_return;
}

bool SlotsState::SlotsFitField(const FieldData& field) const {
    if (static_cast<int>(fieldSlots_.size()) != field.SlotCount()) return false;
    std::unordered_set<std::string> ids;
    for (std::size_t i = 0; i < fieldSlots_.size(); ++i) {
        const SlotId& slot = fieldSlots_[i].SlotId();
        // Position and index must agree, as lookups and the copy in UpdateField go by position.
        // Saved indexes 0, 1, 3 on a field of three slots fail at the third.
        if (slot.Index != static_cast<int>(i) || slot.Id.empty()) return false;
        if (!ids.insert(slot.Id).second) return false;
    }
    return true;
}

void SlotsState::UpdateField() {
    const FieldData* field = Field();
    const std::size_t count = field ? static_cast<std::size_t>(field->SlotCount()) : 0;
    std::vector<SlotSaveData> slots;
    slots.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Items move by position, each into a slot with a fresh id. Going from 12 slots to 9,
        // items at 0 to 8 are carried over and items at 9 to 11 join the dropped list.
        SlotSaveData slot(SlotId{static_cast<int>(i), ZazeZode::Game::GuidText::New()});
        if (i < fieldSlots_.size() && !fieldSlots_[i].IsEmpty()) {
            slot.SetItem(fieldSlots_[i].ItemId());
        }
        slots.push_back(std::move(slot));
    }
    for (std::size_t i = count; i < fieldSlots_.size(); ++i) {
        if (!fieldSlots_[i].IsEmpty()) droppedItems_.push_back(fieldSlots_[i].ItemId());
    }
    fieldSlots_ = std::move(slots);
    UpdateSlotsDictionary();
}

void SlotsState::UpdateSlotsDictionary() {
    const FieldData* field = Field();
    slotIndexes_.clear();
    slotIndexes_.reserve(fieldSlots_.size());
    for (std::size_t i = 0; i < fieldSlots_.size(); ++i) {
        SlotSaveData& slot = fieldSlots_[i];
        const int index = slot.SlotId().Index;
        slot.SetRowAndColumn(field ? field->RowOf(index) : 0, field ? field->ColumnOf(index) : 0);
        slotIndexes_.emplace(slot.SlotId(), i);
    }
}

const SlotSaveData* SlotsState::GetSlot(const SlotId& slotId) const {
    auto found = slotIndexes_.find(slotId);
    return found == slotIndexes_.end() ? nullptr : &fieldSlots_[found->second];
}

bool SlotsState::SetItemInSlot(const SlotId& slotId, std::string itemId) {
    auto found = slotIndexes_.find(slotId);
    if (found == slotIndexes_.end()) return false;
    // An empty id frees the slot, which a swap with a free slot relies on.
    fieldSlots_[found->second].SetItem(std::move(itemId));
    SetChanged(true);
    return true;
}

bool SlotsState::RemoveItemFromSlot(const SlotId& slotId) {
    auto found = slotIndexes_.find(slotId);
    if (found == slotIndexes_.end()) return false;
    fieldSlots_[found->second].RemoveItem();
    SetChanged(true);
    return true;
}

bool SlotsState::SetNewField(std::string fieldId) {
    const FieldData* field = FindField(fieldId);
    if (!field) {
        Platform::Log::Error(Tag() + "No field row with id " + fieldId + "; the field stays " +
                             fieldId_);
        return false;
    }
    // Looks for items beyond the new field's end before anything is written. With 9 slots in the
    // new field, an item at index 10 refuses the change, while free slots from 9 up do not matter.
    // Once this has passed, the rebuild drops nothing.
    for (std::size_t i = static_cast<std::size_t>(field->SlotCount()); i < fieldSlots_.size();
         ++i) {
        if (!fieldSlots_[i].IsEmpty()) {
            Platform::Log::Error(Tag() + "The field " + fieldId + " has " +
                                 std::to_string(field->SlotCount()) + " slots and slot " +
                                 std::to_string(i) + " holds an item; the field stays " + fieldId_);
            return false;
        }
    }
    // Set before the rebuild, because UpdateField reads the current row through it.
    fieldId_ = std::move(fieldId);
    UpdateField();
    SetChanged(true);
    return true;
}

std::vector<std::string> SlotsState::TakeDroppedItems() {
    // Leaves the list empty, so a dropped item is handed out once.
    return std::exchange(droppedItems_, {});
}

}  // namespace Tarnwell::Game::Board
