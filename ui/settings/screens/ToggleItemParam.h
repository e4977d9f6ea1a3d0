#pragma once

#include "platform/engine/ColorF.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Vector2.h"

namespace ZazeZode::Modules::Settings {

// The two looks of an animated switch: where its knob stands and the colours of its track
// and knob, on and off.
struct ToggleItemParam {
    Platform::Vector2 OnStateAnchorPosition;
    Platform::Vector2 OffStateAnchorPosition;
    Platform::ColorF ActiveToggleBgColor;
    Platform::ColorF InactiveToggleBgColor;
    Platform::ColorF ActiveToggleImageColor;
    Platform::ColorF InactiveToggleImageColor;

    void VisitFields(Platform::FieldVisitor& fields) {
        fields("OnStateAnchorPosition", OnStateAnchorPosition);
        fields("OffStateAnchorPosition", OffStateAnchorPosition);
        fields("ActiveToggleBgColor", ActiveToggleBgColor);
        fields("InactiveToggleBgColor", InactiveToggleBgColor);
        fields("ActiveToggleImageColor", ActiveToggleImageColor);
        fields("InactiveToggleImageColor", InactiveToggleImageColor);
    }
};

}  // namespace ZazeZode::Modules::Settings
