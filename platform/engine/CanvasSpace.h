#pragma once
// Conversions between window pixels (origin top-left, y down, as the window reports
// touches), screen points (origin bottom-left, y up: the world space of a screen-space
// canvas) and canvas units (screen points divided by the canvas's scale factor).

#include "platform/engine/Vector2.h"

namespace Platform {

struct CanvasSpace {
    Vector2 screenSize;        // in pixels
    float scaleFactor = 1.0f;  // pixels per canvas unit

    Vector2 PixelToScreen(Vector2 pixel) const { return {pixel.x, screenSize.y - pixel.y}; }
    Vector2 ScreenToPixel(Vector2 screen) const { return {screen.x, screenSize.y - screen.y}; }
    Vector2 ScreenToCanvas(Vector2 screen) const { return screen / SafeScale(); }
    Vector2 CanvasToScreen(Vector2 canvas) const { return canvas * SafeScale(); }
    Vector2 PixelToCanvas(Vector2 pixel) const { return ScreenToCanvas(PixelToScreen(pixel)); }
    Vector2 CanvasToPixel(Vector2 canvas) const { return ScreenToPixel(CanvasToScreen(canvas)); }
    // The screen in canvas units: the size a screen-space canvas's root rectangle takes.
    Vector2 CanvasSize() const { return screenSize / SafeScale(); }

private:
    float SafeScale() const { return scaleFactor > 0.0f ? scaleFactor : 1.0f; }
};

}  // namespace Platform
