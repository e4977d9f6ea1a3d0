#pragma once

#include "platform/engine/ColorF.h"
#include "platform/engine/FieldVisitor.h"

namespace ZazeZode::UI {

// One colour of a gradient layer, at a position of 0..1 along it.
struct ColorStop {
    float position = 0.0F;
    Platform::ColorF color;

    void VisitFields(Platform::FieldVisitor& fields) {
        fields("position", position)("color", color);
    }
    bool operator==(const ColorStop&) const = default;
};

}  // namespace ZazeZode::UI
