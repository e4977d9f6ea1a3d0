#pragma once

#include "platform/engine/ColorF.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// The two tints of a grade badge.
struct LevelColorInfo {
    Platform::ColorF BgColor;
    Platform::ColorF BorderColor;

    void VisitFields(Platform::JsonFields& fields) {
        fields("BgColor", BgColor);
        fields("BorderColor", BorderColor);
    }
};

}  // namespace ZazeZode::Game
