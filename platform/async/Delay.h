#pragma once
// Waits on the main loop's clocks and frames. Each captures MainLoop::Current() when it
// starts and resumes on that loop, never synchronously: even a zero delay ends at the next
// frame. A cancelled wait ends quietly at the next frame with false; true means the time or
// the frames have passed.

#include "platform/async/CancellationToken.h"
#include "platform/async/MainLoop.h"
#include "platform/async/Task.h"

namespace Platform {

// Seconds on the scaled clock (stands still at time scale 0) or on the unscaled one.
Task<bool> Delay(double seconds, TimeKind kind = TimeKind::Scaled, CancellationToken token = {});

// Ends after the given number of frames (at least one).
Task<bool> DelayFrames(int frames, CancellationToken token = {});

// Ends at the next frame.
Task<bool> NextFrame(CancellationToken token = {});

}  // namespace Platform
