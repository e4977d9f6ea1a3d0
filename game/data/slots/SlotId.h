#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// The identity of one board slot: its position in the field, row by row, and the GUID text
// made with the slot. Compared by value: it keys the slot table and travels in events. A field
// change makes every slot anew, so a SlotId held from before it names no slot afterwards.
struct SlotId {
    int Index = 0;
    std::string Id;

    // What a lookup gives when no slot matches.
    static SlotId None() { return SlotId{-1, std::string()}; }

    bool operator==(const SlotId& other) const = default;

    // "SlotId { Index = 3, Id = <guid> }"
    std::string ToString() const {
        return "SlotId { Index = " + std::to_string(Index) + ", Id = " + Id + " }";
    }

    void VisitFields(Platform::JsonFields& fields) {
        fields("index", Index);
        fields("id", Id);
    }
};

}  // namespace ZazeZode::Game

template <>
struct std::hash<ZazeZode::Game::SlotId> {
    std::size_t operator()(const ZazeZode::Game::SlotId& slot) const noexcept {
        return std::hash<int>()(slot.Index) + std::hash<std::string>()(slot.Id);
    }
};
