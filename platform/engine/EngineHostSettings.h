#pragma once
// How an EngineHost measures frames and when it stops.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace Platform {

enum class FrameTiming {
    Fixed,     // every frame advances fixedFrameSeconds: headless runs repeat exactly
    RealTime,  // frames take the time measured between them, clamped to maxFrameSeconds
};

struct EngineHostSettings {
    FrameTiming timing = FrameTiming::Fixed;
    bool headless = true;
    double fixedFrameSeconds = 1.0 / 60.0;
    double maxFrameSeconds = 0.1;
    // RealTime only: the host sleeps out the rest of a shorter frame (no vsync, or minimised).
    double minFrameSeconds = 0.0;

    double fixedStepSeconds = 0.02;
    // Beyond this many steps in one frame the remaining whole steps are dropped, so a slow
    // frame cannot make the next one slower still.
    int maxFixedStepsPerFrame = 16;

    // 0: run until a quit is requested.
    std::uint64_t maxFrames = 0;
    // The longest a quit held by HoldQuitUntil may run on, in unscaled seconds.
    double maxQuitHoldSeconds = 5.0;
    // Written from the last frame once the run has ended.
    std::optional<std::filesystem::path> screenshotPath;

    // Threads behind RunOnThreadPool; 0 picks the core count.
    unsigned workerThreads = 0;

    // RealTime only; seconds on a monotonic clock, and a way to wait. Default to the steady
    // clock and a thread sleep; tests pass their own.
    std::function<double()> clock;
    std::function<void(double)> sleep;
};

}  // namespace Platform
