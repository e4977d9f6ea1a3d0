#include "platform/render/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/log/Log.h"

namespace Platform {

std::unique_ptr<SdlWindow> SdlWindow::Open(const SdlWindowSettings& settings, std::string& error) {
    if (settings.width <= 0 || settings.height <= 0) {
        error = "window size must be positive";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot start video (no display?): ") + SDL_GetError();
        return nullptr;
    }
    // With no display SDL falls back to drivers that draw nowhere; only take one when asked.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((driver == "offscreen" || driver == "dummy") &&
        (requested == nullptr || driver != requested)) {
        error = "no display found (SDL fell back to its '" + driver + "' video driver)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // Hidden until the renderer stands: a GL renderer recreates the window it is given, and
    // a shown one would flash, and its first X window vanish under whoever found it.
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        error = std::string("cannot create a window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (renderer == nullptr) {
        Log::Warning(LogTag("SdlWindow") + "No accelerated renderer (" + SDL_GetError() +
                     "), drawing in software");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_ShowWindow(window);
    int width = settings.width;
    int height = settings.height;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    return std::make_unique<SdlWindow>(Passkey{}, window, renderer, width, height, settings.width,
                                       settings.height);
}

SdlWindow::SdlWindow(Passkey, SDL_Window* window, SDL_Renderer* renderer, int width, int height,
                     int windowWidth, int windowHeight)
    : window_(window),
      renderer_(renderer),
      width_(width),
      height_(height),
      windowWidth_(windowWidth),
      windowHeight_(windowHeight) {}

SdlWindow::~SdlWindow() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::BeginFrame() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width == windowWidth_ && height == windowHeight_) {
        answeredWidth_ = answeredHeight_ = 0;
        return;
    }
    if (width == answeredWidth_ && height == answeredHeight_) return;
    answeredWidth_ = width;
    answeredHeight_ = height;
    // Frames, layout and the mouse share one pixel grid, so the window keeps its size.
    Log::Info(fmt::format("{}Window resized to {}x{}; back to {}x{}", LogTag("SdlWindow"), width,
                          height, windowWidth_, windowHeight_));
    SDL_SetWindowSize(window_, windowWidth_, windowHeight_);
}

bool SdlWindow::VsyncActive() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 &&
           (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

namespace {

DisplayMode FromSdl(const SDL_DisplayMode& mode) {
    DisplayMode result{mode.w, mode.h, {}};
    result.refreshRate = {static_cast<std::uint32_t>(std::max(mode.refresh_rate, 0)), 1};
    return result;
}

}  // namespace

DisplayMode SdlWindow::CurrentDisplayMode() const {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) return FromSdl(mode);
    return ISdlRenderTarget::CurrentDisplayMode();
}

std::vector<DisplayMode> SdlWindow::DisplayModes() const {
    const int display = SDL_GetWindowDisplayIndex(window_);
    std::vector<DisplayMode> modes;
    const int count = display >= 0 ? SDL_GetNumDisplayModes(display) : 0;
    for (int i = 0; i < count; ++i) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(display, i, &mode) == 0) modes.push_back(FromSdl(mode));
    }
    if (modes.empty()) modes.push_back(CurrentDisplayMode());
    return modes;
}

}  // namespace Platform
