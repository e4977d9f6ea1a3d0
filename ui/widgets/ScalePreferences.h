#pragma once

#include "platform/di/IObjectResolver.h"
#include "platform/engine/Vector2.h"
#include "ui/widgets/ScalerConfig.h"

namespace ZazeZode::UI {

// The canvas match value (width against height) picked once at start-up from the screen's
// aspect ratio; later changes of the window do not change it.
class ScalePreferences {
public:
    // The screen is the canvas renderer's when the container has one; without a screen the
    // greater match value is taken.
    explicit ScalePreferences(Platform::IObjectResolver& resolver);
    ScalePreferences(const ScalerConfig& config, Platform::Vector2 screenSize);

    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float value) { matchWidthOrHeight_ = value; }

    static float Pick(const ScalerConfig& config, Platform::Vector2 screenSize);

private:
    float matchWidthOrHeight_ = 1.0F;
};

}  // namespace ZazeZode::UI
