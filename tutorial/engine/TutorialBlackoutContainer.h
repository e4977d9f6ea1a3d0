#pragma once

#include "platform/engine/ColorF.h"
#include "platform/json/JsonFields.h"
#include "tutorial/engine/TutorialBlackoutType.h"

namespace ZazeZode::Modules::Tutorial {

// The overlay's blackout colour for one strength.
struct TutorialBlackoutContainer {
    TutorialBlackoutType BlackoutType = TutorialBlackoutType::None;
    Platform::ColorF Color;

    void VisitFields(Platform::JsonFields& fields) {
        fields("BlackoutType", BlackoutType);
        fields("Color", Color);
    }
};

}  // namespace ZazeZode::Modules::Tutorial
