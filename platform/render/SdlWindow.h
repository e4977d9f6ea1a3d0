#pragma once
// The desktop render target: a portrait SDL window with an accelerated, vsynced renderer
// (falling back to SDL's software renderer when no accelerated one exists). The window keeps
// its size so frames, layout and screenshots share one pixel grid; high-DPI scaling is not
// requested, and a size set from outside (a window manager, the player dragging an edge) is
// put back before the next frame. Events are not read here: the host's event source does that.
// Opening it starts SDL's video subsystem and fails cleanly when there is no display; SDL's
// dummy and offscreen drivers are used only when SDL_VIDEODRIVER names them (tests do).

#include <memory>
#include <string>

#include "platform/render/ISdlRenderTarget.h"

struct SDL_Window;

namespace Platform {

struct SdlWindowSettings {
    std::string title = "Bunker";
    int width = 540;
    int height = 960;
    bool vsync = true;
};

class SdlWindow final : public ISdlRenderTarget {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    // Empty with an error text when the video subsystem, the window or the renderer fails.
    static std::unique_ptr<SdlWindow> Open(const SdlWindowSettings& settings, std::string& error);
    SdlWindow(Passkey, SDL_Window* window, SDL_Renderer* renderer, int width, int height,
              int windowWidth, int windowHeight);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Renderer* Renderer() const override { return renderer_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    bool KeepsPixelsAfterPresent() const override { return false; }
    // Puts back the window's own size when it was changed from outside.
    void BeginFrame() override;
    // The display the window is on, as SDL reports it.
    DisplayMode CurrentDisplayMode() const override;
    std::vector<DisplayMode> DisplayModes() const override;

    // Presenting waits for the display; when false the host has to pace frames itself.
    bool VsyncActive() const;
    SDL_Window* Window() const { return window_; }

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    int width_;
    int height_;
    // The size the window was opened at, in window units.
    int windowWidth_;
    int windowHeight_;
    // The last outside size put back: a window manager that refuses would refuse every frame,
    // so each size it sets is answered once.
    int answeredWidth_ = 0;
    int answeredHeight_ = 0;
};

}  // namespace Platform
