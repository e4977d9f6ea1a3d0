#pragma once

#include <array>

#include "core/contracts/screens/IScreenCalculator.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Vector2.h"

namespace ZazeZode::UI {

// Pixels per canvas unit of one canvas, by the scale-with-screen-size rule whatever mode its
// scaler is in. On a desktop the window is both the screen and the display, so its size
// serves for the width and the height alike. Before the canvas has been fitted to a screen
// (or without a scaler) the reference resolution stands in, which gives a scale of 1.
class ScreenCalculator final : public Core::IScreenCalculator {
public:
    explicit ScreenCalculator(Platform::CanvasScaler* canvasScaler);

    float GetScale() const override;
    std::array<float, 2> GetScreenSize() const override;
    // The window's size in pixels.
    Platform::Vector2 GetScreenResolution() const;

    // The rule itself, for a given screen.
    static float Scale(Platform::Vector2 resolution, Platform::Vector2 reference,
                       Platform::ScreenMatchMode mode, float match);

private:
    Platform::ComponentRef<Platform::CanvasScaler> canvasScaler_;
};

}  // namespace ZazeZode::UI
