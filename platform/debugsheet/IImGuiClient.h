#pragma once
// What draws through the ImGui overlay: its windows once a frame, which screen pixels they
// cover (a press there goes to the overlay, not to the game), and the shortcut keys it takes.

#include "platform/input/InputEvent.h"

namespace Platform {

class ImGuiOverlay;

class IImGuiClient {
public:
    virtual ~IImGuiClient() = default;

    // Between the overlay's new frame and its render; the screen is width by height pixels.
    virtual void DrawImGui(ImGuiOverlay& overlay, float width, float height) = 0;
    // As last drawn; pixels from the top-left corner.
    virtual bool Covers(float x, float y) const = 0;
    // True when the key was taken.
    virtual bool OnShortcutKey(InputKey /*key*/) { return false; }
};

}  // namespace Platform
