#pragma once

#include <optional>

namespace Platform {

// The part of the screen the application can draw in while an on-screen keyboard may cover
// the rest, in pixels.
struct DisplayFrame {
    int ScreenHeight = 0;
    int VisibleHeight = 0;
    // The keyboard's own text-input dialog, when one is shown.
    std::optional<int> InputDialogHeight;
    // Whether the on-screen keyboard is shown; the frame may be short of the screen without
    // it (system bars).
    bool KeyboardVisible = false;
};

}  // namespace Platform
