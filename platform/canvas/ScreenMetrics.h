#pragma once
// What the canvas layer knows of the screen it draws on: its size in pixels, its density
// and the part of it that is safe from notches and rounded corners (screen points, origin
// at the bottom left). A desktop window has no unsafe area, so the safe area defaults to
// the whole screen.

#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

namespace Platform {

struct ScreenMetrics {
    Vector2 size;
    float dpi = 96.0f;
    // Empty: the whole screen.
    Rect safeArea;

    Rect SafeArea() const {
        return safeArea.width > 0.0f && safeArea.height > 0.0f ? safeArea
                                                               : Rect(0.0f, 0.0f, size.x, size.y);
    }
    bool operator==(const ScreenMetrics&) const = default;
};

}  // namespace Platform
