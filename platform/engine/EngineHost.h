#pragma once
// The application life cycle host: owns the main loop (current for this thread while the host
// lives), a render back end and an optional source of window notices, and drives one
// IApplicationListener through creation, frames, fixed physics steps, pause, focus and quit.
//
// One frame, in order:
//   1. window notices: quit requests, focus and pause changes (each change reaches the
//      listener once); a quit request ends the run here, without another frame;
//   2. the frame time: fixed in headless runs, measured and clamped in window runs; the time
//      scale set during the previous frame takes effect;
//   3. MainLoop::RunFrame: clocks, posted work, next-frame continuations, timers, polls;
//   4. OnFixedStep for each whole fixed step of scaled time in the accumulator (capped);
//   5. OnFrame with the frame's times;
//   6. OnDraw into the reset draw list, then the back end begins, replays and presents it;
//   7. when maxFrames is reached a quit is requested; a requested quit runs the quit path
//      (OnQuit, then the run stops). A quit held during OnQuit runs frames without fixed
//      steps or notices until released, quit again or past maxQuitHoldSeconds.
// The loop runs before the listener so that its clocks already read this frame during
// OnFixedStep and OnFrame, and a next frame awaited there really resumes in the next frame.
// After the run the last frame is written as PNG when a screenshot path is set.

#include <functional>
#include <memory>
#include <vector>

#include "platform/async/MainLoop.h"
#include "platform/engine/EngineHostSettings.h"
#include "platform/engine/IApplication.h"
#include "platform/engine/IApplicationListener.h"
#include "platform/engine/IHostEventSource.h"
#include "platform/render/DrawList.h"
#include "platform/render/IRenderBackend.h"

namespace Platform {

class EngineHost final : public IApplication {
public:
    // events may be empty (headless).
    EngineHost(EngineHostSettings settings, std::unique_ptr<IRenderBackend> backend,
               std::unique_ptr<IApplicationListener> listener,
               std::unique_ptr<IHostEventSource> events = nullptr);
    ~EngineHost() override;
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;

    // Start, frames until the quit path has run, then the screenshot. False when the
    // screenshot was asked for and could not be written.
    bool Run();

    // Calls OnCreate once; Step does it too when needed.
    void Start();
    // One frame as listed above; false once the run has ended (then it does nothing).
    bool Step();
    bool IsRunning() const { return started_ && !stopped_; }

    // Window notices; an unchanged state is not passed on. Tests of headless hosts call these.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);

    bool WriteScreenshot(const std::filesystem::path& path);

    IRenderBackend& Backend() { return *backend_; }

    // IApplication
    void RequestQuit() override { quitRequested_ = true; }
    bool QuitRequested() const override { return quitRequested_; }
    void HoldQuitUntil(std::function<bool()> released) override;
    void SetTimeScale(double scale) override;
    double TimeScale() const override { return timeScale_; }
    void SetSleepTimeout(SleepTimeout timeout) override;
    SleepTimeout CurrentSleepTimeout() const override { return sleepTimeout_; }
    void SetMultiTouchEnabled(bool enabled) override;
    bool MultiTouchEnabled() const override { return multiTouch_; }
    void ReportFirstFrameDrawn() override;
    bool FirstFrameDrawnReported() const override { return firstFrameReported_; }
    void SetVSyncCount(int count) override;
    int VSyncCount() const override { return vsyncCount_; }
    void SetTargetFrameRate(int framesPerSecond) override;
    int TargetFrameRate() const override { return targetFrameRate_; }
    // As the render back end reports them: the window's display, or one 60 Hz mode of a
    // headless surface's size.
    DisplayMode CurrentDisplayMode() const override;
    std::vector<DisplayMode> DisplayModes() const override;
    bool IsPaused() const override { return paused_; }
    bool IsFocused() const override { return focused_; }
    bool IsHeadless() const override { return settings_.headless; }
    std::uint64_t FrameCount() const override { return frames_; }
    MainLoop& Loop() override { return loop_; }

private:
    void HandleEvents();
    double NextFrameSeconds();
    void RunFixedSteps(double scaledSeconds);
    void Draw();
    void RunQuitPath();
    // One frame of a held quit; false once it ends.
    bool StepHeld();
    void Pace();

    EngineHostSettings settings_;
    MainLoop loop_;
    MainLoop::Scope scope_;
    std::unique_ptr<IRenderBackend> backend_;
    std::unique_ptr<IApplicationListener> listener_;
    std::unique_ptr<IHostEventSource> events_;

    DrawList drawList_;
    std::vector<HostEvent> pending_;
    double accumulator_ = 0.0;
    double timeScale_ = 1.0;
    double lastFrameStart_ = 0.0;
    std::uint64_t frames_ = 0;

    bool started_ = false;
    bool stopped_ = false;
    bool quitRequested_ = false;
    bool quitPathRan_ = false;
    std::vector<std::function<bool()>> quitHolds_;
    double heldSeconds_ = 0.0;
    bool paused_ = false;
    bool focused_ = true;
    bool multiTouch_ = false;
    bool firstFrameReported_ = false;
    int vsyncCount_ = 1;
    int targetFrameRate_ = 0;
    SleepTimeout sleepTimeout_ = SleepTimeout::SystemSetting;
};

}  // namespace Platform
