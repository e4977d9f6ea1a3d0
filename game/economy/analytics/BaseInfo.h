#pragma once

#include <cstdint>

#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// The session facts every game analytics event carries.
struct BaseInfo {
    // The number of the current session.
    std::int64_t SessionNumber = 0;
    // Seconds played in the current session.
    std::int64_t SessionTime = 0;
    // Seconds played in total, the current session included.
    std::int64_t TotalTime = 0;

    void VisitFields(Platform::JsonFields& fields) {
        fields("session_number", SessionNumber)("session_time", SessionTime)("total_time",
                                                                             TotalTime);
    }
};

}  // namespace ZazeZode::Game
