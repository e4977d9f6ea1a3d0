#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Board {

// One slot of the field: its place, row by row from 0, and an id made with the slot. A field
// change makes every slot anew, so a SlotId held from before it names no slot afterwards.
struct SlotId {
    int Index = 0;
    std::string Id;

    // What a lookup gives when no slot matches.
    static SlotId None() { return SlotId{-1, std::string()}; }

    friend bool operator==(const SlotId& left, const SlotId& right) = default;

    void VisitFields(Platform::JsonFields& fields) {
        fields("index", Index);
        fields("id", Id);
    }
};

}  // namespace Tarnwell::Game::Board

template <>
struct std::hash<Tarnwell::Game::Board::SlotId> {
    std::size_t operator()(const Tarnwell::Game::Board::SlotId& slot) const noexcept {
        return std::hash<int>()(slot.Index) + std::hash<std::string>()(slot.Id);
    }
};
