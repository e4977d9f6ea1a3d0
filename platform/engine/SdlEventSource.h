#pragma once
// Turns SDL's queue into host notices: quit and window close, focus gained and lost,
// minimised (pause) and restored or maximised (resume). Other events are
// dropped; the program's source with input (SdlInputSource) reuses Translate.
// Starts SDL's event subsystem for its lifetime, which needs no display.

#include <optional>

#include "platform/engine/IHostEventSource.h"

union SDL_Event;

namespace Platform {

class SdlEventSource final : public IHostEventSource {
public:
    SdlEventSource();
    ~SdlEventSource() override;
    SdlEventSource(const SdlEventSource&) = delete;
    SdlEventSource& operator=(const SdlEventSource&) = delete;

    void Poll(std::vector<HostEvent>& events) override;

    static std::optional<HostEvent> Translate(const SDL_Event& event);

private:
    bool started_ = false;
};

}  // namespace Platform
