#pragma once

#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Board {

// The charge timer of one timed generator.
struct ItemTimeSaveData {
    // Seconds to the next charge; 0 while the generator is full and idle.
    float Time = 0;
    // Charges ready to spend.
    int Count = 0;

    friend bool operator==(const ItemTimeSaveData&, const ItemTimeSaveData&) = default;

    void VisitFields(Platform::JsonFields& fields) {
        fields("time", Time);
        fields("count", Count);
    }
};

}  // namespace Tarnwell::Game::Board
