/*
 * Keeps one record of time and charge count per instance id in an ordered map, and marks the state
 * changed only when a write has reached a record. A write compares no values, so setting the time
 * a record already holds still marks the state changed.
 */
#include "game/board/model/timers/ItemsTimeState.h"

namespace Tarnwell::Game::Board {

// The pointer leads into the map itself: it shows later SetTime and SetCount writes, and must not
// be used after RemoveTime has erased that id.
const ItemTimeSaveData* ItemsTimeState::Find(std::string_view id) const {
    auto found = items_.find(id);
    return found == items_.end() ? nullptr : &found->second;
}

void ItemsTimeState::AddItem(const std::string& id, float time, int count) {
    // try_emplace leaves an existing record alone and reports false, so adding an id with count 5
    // when it is stored with count 2 keeps the 2 and marks nothing.
    if (!items_.try_emplace(id, ItemTimeSaveData{time, count}).second) return;
    SetChanged(true);
}

void ItemsTimeState::SetTime(std::string_view id, float time) {
    auto found = items_.find(id);
    if (found == items_.end()) return;
    found->second.Time = time;
    SetChanged(true);
}

void ItemsTimeState::SetCount(std::string_view id, int count) {
    auto found = items_.find(id);
    if (found == items_.end()) return;
    found->second.Count = count;
    SetChanged(true);
}

void ItemsTimeState::RemoveTime(std::string_view id) {
    auto found = items_.find(id);
    if (found == items_.end()) return;
    items_.erase(found);
    SetChanged(true);
}

}  // namespace Tarnwell::Game::Board
