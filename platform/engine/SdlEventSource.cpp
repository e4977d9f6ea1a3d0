#include "platform/engine/SdlEventSource.h"

#include <SDL.h>

#include "platform/log/Log.h"

namespace Platform {

SdlEventSource::SdlEventSource() {
    started_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!started_) {
        Log::Error(LogTag("SdlEventSource") + "Cannot start SDL events: " + SDL_GetError());
    }
}

SdlEventSource::~SdlEventSource() {
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
}

void SdlEventSource::Poll(std::vector<HostEvent>& events) {
    if (!started_) {
        return;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (std::optional<HostEvent> translated = Translate(event)) {
            events.push_back(*translated);
        }
    }
}

std::optional<HostEvent> SdlEventSource::Translate(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        return HostEvent{HostEventKind::Quit};
    }
    if (event.type != SDL_WINDOWEVENT) {
        return std::nullopt;
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return HostEvent{HostEventKind::Quit};
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return HostEvent{HostEventKind::Focus, true};
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return HostEvent{HostEventKind::Focus, false};
        // Shown and hidden also come while a window is being created, so only minimising
        // counts as a pause.
        case SDL_WINDOWEVENT_MINIMIZED:
            return HostEvent{HostEventKind::Pause, true};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            return HostEvent{HostEventKind::Pause, false};
        default:
            return std::nullopt;
    }
}

}  // namespace Platform
