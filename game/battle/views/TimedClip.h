#pragma once

#include <string>

#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::Battle {

// One animation of a unit as a timeline: its length and its one user event.
struct TimedClip {
    std::string name;
    float duration = 0.0f;
    // None when empty.
    std::string eventName;
    float eventTime = 0.0f;

    void VisitFields(Platform::FieldVisitor& fields) {
        fields("name", name);
        fields("duration", duration);
        fields("eventName", eventName);
        fields("eventTime", eventTime);
    }
};

}  // namespace Tarnwell::Game::Battle
