#pragma once
// The window's event source with input: reads SDL's queue once a frame, hands the window
// notices (quit, focus, pause) to the host as SdlEventSource does, and turns the mouse's left
// button, touch fingers, typed text and editing keys into our input queue. Window pixels
// (y down) become screen points (y up) of the given screen size; the window keeps that
// size. Mouse events that SDL makes up from touches are dropped, so a finger counts once.
// Losing focus cancels every pointer that is down. SDL's text input runs exactly while the
// input asks for it (a focused text field). The mouse moving with no button down is hover,
// and its wheel turns come with where the mouse is. Leaves out gamepads.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/IHostEventSource.h"
#include "platform/engine/SdlEventSource.h"
#include "platform/input/Input.h"

union SDL_Event;

namespace Platform {

class SdlInputSource final : public IHostEventSource {
public:
    SdlInputSource(std::shared_ptr<Input> input, Vector2 screenSize);

    void Poll(std::vector<HostEvent>& events) override;

    // One SDL event into the input queue; false when it is not input.
    bool TranslateInput(const SDL_Event& event);

private:
    struct Finger {
        std::int64_t sdlId;
        int pointerId;
        Vector2 position;
    };

    Vector2 FromWindow(float x, float y) const;
    Vector2 FromNormalized(float x, float y) const;
    int PointerOf(std::int64_t sdlId, bool create);
    void CancelAll();
    void SyncTextInput();

    SdlEventSource events_;
    std::shared_ptr<Input> input_;
    Vector2 screenSize_;
    bool mouseDown_ = false;
    Vector2 mousePosition_;
    std::vector<Finger> fingers_;
    bool textInput_ = true;  // SDL may start with it on; the first poll settles it
};

}  // namespace Platform
