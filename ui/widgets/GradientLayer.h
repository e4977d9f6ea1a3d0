#pragma once

#include <vector>

#include "platform/engine/ColorF.h"
#include "platform/engine/FieldVisitor.h"
#include "ui/widgets/ColorStop.h"
#include "ui/widgets/GradientType.h"

namespace ZazeZode::UI {

// One layer of a multi-gradient image: a ramp of colour stops laid over the rect by its
// type, faded by its opacity. Positions and the centre are in units of the rect (0..1).
struct GradientLayer {
    bool enabled = true;
    GradientType type = GradientType::Linear;
    // Degrees: the direction of a linear layer (0 left to right, 90 bottom to top), the start
    // direction of an angular one.
    float angle = 0.0F;
    float opacity = 1.0F;
    std::vector<ColorStop> colorStops{{0.0F, Platform::ColorF::White()},
                                      {1.0F, Platform::ColorF::Black()}};
    float centerX = 0.5F;
    float centerY = 0.5F;
    // Where radial and diamond layers reach the last stop.
    float radius = 1.0F;

    GradientLayer() = default;
    GradientLayer(GradientType layerType, float layerAngle, std::vector<ColorStop> stops)
        : type(layerType), angle(layerAngle), colorStops(std::move(stops)) {}

    void VisitFields(Platform::FieldVisitor& fields);

    // The layer's parameter at a point of the rect.
    float ParameterAt(float x, float y) const;
    // The colour at t; sorts the stops by position first (in place).
    Platform::ColorF SampleColor(float t);
};

}  // namespace ZazeZode::UI
