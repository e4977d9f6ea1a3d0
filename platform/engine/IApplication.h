#pragma once
// What the application controller may ask of the platform that runs it: quitting, the time
// scale, and the phone's screen-sleep, multi-touch and first-frame-drawn settings. A desktop
// has no such settings, so the host only records and logs them. Display pacing (vsync, a
// frame-rate cap, the display's modes) has defaults for hosts without display control.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/render/DisplayMode.h"

namespace Platform {

class MainLoop;

enum class SleepTimeout { SystemSetting, NeverSleep };

class IApplication {
public:
    virtual ~IApplication() = default;

    // Ends the run through the quit path: the listener's OnQuit, then the loop stops. Takes
    // effect at the end of the current frame; asking again changes nothing.
    virtual void RequestQuit() = 0;
    virtual bool QuitRequested() const = 0;
    // Asked during the quit path: frames go on after it, with nothing but the frame and the
    // drawing reaching the listener, until `released` holds, the user quits again or the
    // host's limit passes; so a last message can be read. Hosts without frames ignore it.
    virtual void HoldQuitUntil(std::function<bool()> released) { (void)released; }

    // Scales frame time, fixed steps and the loop's scaled clock from the next frame on;
    // negative values become 0.
    virtual void SetTimeScale(double scale) = 0;
    virtual double TimeScale() const = 0;

    virtual void SetSleepTimeout(SleepTimeout timeout) = 0;
    virtual SleepTimeout CurrentSleepTimeout() const = 0;
    virtual void SetMultiTouchEnabled(bool enabled) = 0;
    virtual bool MultiTouchEnabled() const = 0;
    // The signal that the first complete frame is on screen; only the first call counts.
    virtual void ReportFirstFrameDrawn() = 0;
    virtual bool FirstFrameDrawnReported() const = 0;

    // Display pacing. 0 turns vsync off; a target of 0 or less removes the frame-rate cap.
    // A desktop window keeps its display mode; only these two apply.
    virtual void SetVSyncCount(int count) { (void)count; }
    virtual int VSyncCount() const { return 0; }
    virtual void SetTargetFrameRate(int framesPerSecond) { (void)framesPerSecond; }
    virtual int TargetFrameRate() const { return 0; }
    // The display the program draws on, as its render back end reports it.
    virtual DisplayMode CurrentDisplayMode() const { return {}; }
    // Every mode the display offers; may be empty.
    virtual std::vector<DisplayMode> DisplayModes() const { return {}; }

    virtual bool IsPaused() const = 0;
    virtual bool IsFocused() const = 0;
    virtual bool IsHeadless() const = 0;
    virtual std::uint64_t FrameCount() const = 0;
    virtual MainLoop& Loop() = 0;
};

}  // namespace Platform
