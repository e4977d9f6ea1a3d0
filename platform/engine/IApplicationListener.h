#pragma once
// The calls a host makes into the application, in the order EngineHost documents. Every call
// comes on the main thread; the defaults do nothing so a listener overrides what it needs.

#include <cstdint>

namespace Platform {

class DrawList;
class IApplication;

struct FrameTime {
    double deltaTime = 0.0;          // scaled by the time scale
    double unscaledDeltaTime = 0.0;  // real (window) or fixed (headless) frame time
    std::uint64_t frame = 0;         // 1 for the first frame
};

class IApplicationListener {
public:
    virtual ~IApplicationListener() = default;

    // Once, before the first frame. The application outlives every other call.
    virtual void OnCreate(IApplication& /*application*/) {}
    // Once per frame, after the main loop's work and the frame's fixed steps.
    virtual void OnFrame(const FrameTime& /*time*/) {}
    // Zero or more times per frame, each for one fixed step of scaled time.
    virtual void OnFixedStep(double /*stepSeconds*/) {}
    // Each change once: minimised (true), restored (false).
    virtual void OnPause(bool /*paused*/) {}
    // Each change once: the window lost (false) or gained (true) input focus.
    virtual void OnFocus(bool /*focused*/) {}
    // Once, when the run ends through the quit path; no frame follows.
    virtual void OnQuit() {}
    // Once per frame, after OnFrame: fill the frame's (already reset) list.
    virtual void OnDraw(DrawList& /*list*/) {}
};

}  // namespace Platform
