#include "platform/engine/EngineHost.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <thread>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/async/ThreadPool.h"
#include "platform/engine/CodePages.h"
#include "platform/log/Log.h"
#include "platform/render/Png.h"

namespace Platform {

namespace {

const std::string kTag = LogTag("EngineHost");

// A minimised window often presents without waiting; this keeps it from spinning.
constexpr double kPausedFrameSeconds = 1.0 / 30.0;
// Frame times such as 1/60 do not add up to 0.02 exactly in binary.
constexpr double kStepTolerance = 1e-9;

double SteadySeconds() {
    using Seconds = std::chrono::duration<double>;
    return std::chrono::duration_cast<Seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SleepSeconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

EngineHost::EngineHost(EngineHostSettings settings, std::unique_ptr<IRenderBackend> backend,
                       std::unique_ptr<IApplicationListener> listener,
                       std::unique_ptr<IHostEventSource> events)
    : settings_(std::move(settings)),
      loop_(settings_.workerThreads),
      scope_(loop_),
      backend_(std::move(backend)),
      listener_(std::move(listener)),
      events_(std::move(events)) {
    assert(backend_ && "EngineHost needs a render back end");
    assert(listener_ && "EngineHost needs a listener");
    if (!settings_.clock) {
        settings_.clock = SteadySeconds;
    }
    if (!settings_.sleep) {
        settings_.sleep = SleepSeconds;
    }
    backend_->SetFrameCapture(settings_.screenshotPath.has_value());
}

EngineHost::~EngineHost() = default;

bool EngineHost::Run() {
    Start();
    while (Step()) {
    }
    if (settings_.screenshotPath) {
        return WriteScreenshot(*settings_.screenshotPath);
    }
    return true;
}

void EngineHost::Start() {
    if (started_) {
        return;
    }
    started_ = true;
    lastFrameStart_ = settings_.clock();
    Log::Info(fmt::format("{}Started {} {}x{}", kTag, settings_.headless ? "headless" : "window",
                          backend_->Width(), backend_->Height()));
    listener_->OnCreate(*this);
}

bool EngineHost::Step() {
    Start();
    if (stopped_) {
        return false;
    }
    if (quitPathRan_) {
        return StepHeld();
    }
    if (!quitRequested_) {
        HandleEvents();
    }
    if (quitRequested_) {
        RunQuitPath();
        return !stopped_;
    }

    const double unscaled = NextFrameSeconds();
    loop_.SetTimeScale(timeScale_);
    const double scaled = unscaled * timeScale_;
    ++frames_;

    loop_.RunFrame(unscaled);
    RunFixedSteps(scaled);
    listener_->OnFrame(FrameTime{scaled, unscaled, frames_});
    Draw();

    if (settings_.maxFrames != 0 && frames_ >= settings_.maxFrames) {
        RequestQuit();
    }
    if (quitRequested_) {
        RunQuitPath();
        return !stopped_;
    }
    Pace();
    return true;
}

bool EngineHost::StepHeld() {
    if (events_) {
        pending_.clear();
        events_->Poll(pending_);
        for (const HostEvent& event : pending_) {
            if (event.kind == HostEventKind::Quit) quitHolds_.clear();
        }
    }
    std::erase_if(quitHolds_, [](const std::function<bool()>& released) { return released(); });
    if (quitHolds_.empty() || heldSeconds_ >= settings_.maxQuitHoldSeconds) {
        stopped_ = true;
        return false;
    }
    const double unscaled = NextFrameSeconds();
    heldSeconds_ += unscaled;
    loop_.SetTimeScale(timeScale_);
    ++frames_;
    loop_.RunFrame(unscaled);
    listener_->OnFrame(FrameTime{unscaled * timeScale_, unscaled, frames_});
    Draw();
    Pace();
    return true;
}

void EngineHost::HoldQuitUntil(std::function<bool()> released) {
    if (released && !stopped_) quitHolds_.push_back(std::move(released));
}

void EngineHost::HandleEvents() {
    if (!events_) {
        return;
    }
    pending_.clear();
    events_->Poll(pending_);
    for (const HostEvent& event : pending_) {
        // Nothing reaches the listener between a quit request and its OnQuit.
        if (quitRequested_) {
            break;
        }
        switch (event.kind) {
            case HostEventKind::Quit:
                RequestQuit();
                break;
            case HostEventKind::Focus:
                NotifyFocus(event.value);
                break;
            case HostEventKind::Pause:
                NotifyPause(event.value);
                break;
        }
    }
}

double EngineHost::NextFrameSeconds() {
    if (settings_.timing == FrameTiming::Fixed) {
        return settings_.fixedFrameSeconds;
    }
    const double now = settings_.clock();
    // The first frame would otherwise carry all of start-up.
    const double measured = frames_ == 0 ? settings_.fixedFrameSeconds : now - lastFrameStart_;
    lastFrameStart_ = now;
    return std::clamp(measured, 0.0, settings_.maxFrameSeconds);
}

void EngineHost::RunFixedSteps(double scaledSeconds) {
    const double step = settings_.fixedStepSeconds;
    if (!(step > 0.0)) {
        return;
    }
    accumulator_ += scaledSeconds;
    int steps = 0;
    while (accumulator_ + kStepTolerance >= step) {
        if (steps == settings_.maxFixedStepsPerFrame) {
            accumulator_ = std::fmod(accumulator_, step);
            break;
        }
        listener_->OnFixedStep(step);
        accumulator_ -= step;
        ++steps;
    }
    accumulator_ = std::max(accumulator_, 0.0);
}

void EngineHost::Draw() {
    drawList_.Reset();
    listener_->OnDraw(drawList_);
    backend_->BeginFrame();
    backend_->Submit(drawList_);
    backend_->Present();
}

void EngineHost::RunQuitPath() {
    if (stopped_ || quitPathRan_) {
        return;
    }
    quitPathRan_ = true;
    Log::Info(fmt::format("{}Quit after {} frames", kTag, frames_));
    // The running game's code is done with: saving and the teardown map back what they run.
    UnmapCodePages();
    listener_->OnQuit();
    if (quitHolds_.empty()) {
        stopped_ = true;
    } else {
        Log::Info(kTag + "Quit held for a last message");
    }
}

void EngineHost::Pace() {
    if (settings_.timing != FrameTiming::RealTime) {
        return;
    }
    double minimum = settings_.minFrameSeconds;
    if (targetFrameRate_ > 0) minimum = std::max(minimum, 1.0 / targetFrameRate_);
    if (paused_) minimum = std::max(minimum, kPausedFrameSeconds);
    const double elapsed = settings_.clock() - lastFrameStart_;
    if (elapsed < minimum) {
        settings_.sleep(minimum - elapsed);
    }
}

void EngineHost::NotifyPause(bool paused) {
    if (stopped_ || quitPathRan_ || paused == paused_) {
        return;
    }
    paused_ = paused;
    Log::Info(kTag + (paused ? "Paused" : "Resumed"));
    if (started_) {
        listener_->OnPause(paused);
    }
}

void EngineHost::NotifyFocus(bool focused) {
    if (stopped_ || quitPathRan_ || focused == focused_) {
        return;
    }
    focused_ = focused;
    Log::Info(kTag + (focused ? "Focus gained" : "Focus lost"));
    if (started_) {
        listener_->OnFocus(focused);
    }
}

bool EngineHost::WriteScreenshot(const std::filesystem::path& path) {
    std::optional<Image> frame = backend_->ReadLastFrame();
    if (!frame) {
        Log::Error(kTag + "No frame to write to " + path.string());
        return false;
    }
    const PngWriteResult written = WritePng(*frame, path);
    if (!written) {
        Log::Error(kTag + "Screenshot failed: " + written.error);
        return false;
    }
    Log::Info(fmt::format("{}Screenshot {}x{} written to {}", kTag, frame->Width(), frame->Height(),
                          path.string()));
    return true;
}

void EngineHost::SetTimeScale(double scale) {
    if (!std::isfinite(scale)) {
        Log::Warning(kTag + "Ignored a time scale that is not a finite number");
        return;
    }
    timeScale_ = std::max(scale, 0.0);
}

void EngineHost::SetSleepTimeout(SleepTimeout timeout) {
    sleepTimeout_ = timeout;
    Log::Info(kTag + "Sleep timeout: " +
              (timeout == SleepTimeout::NeverSleep ? "never sleep" : "system setting"));
}

void EngineHost::SetMultiTouchEnabled(bool enabled) {
    multiTouch_ = enabled;
    Log::Info(kTag + "Multi-touch: " + (enabled ? "on" : "off"));
}

void EngineHost::SetVSyncCount(int count) {
    vsyncCount_ = std::max(count, 0);
    // The render back end owns the swap interval; the host paces by the target instead.
    Log::Info(fmt::format("{}Vsync count: {}", kTag, vsyncCount_));
}

void EngineHost::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate_ = std::max(framesPerSecond, 0);
    Log::Info(fmt::format("{}Target frame rate: {}", kTag, targetFrameRate_));
}

DisplayMode EngineHost::CurrentDisplayMode() const {
    return backend_->CurrentDisplayMode();
}

std::vector<DisplayMode> EngineHost::DisplayModes() const {
    return backend_->DisplayModes();
}

void EngineHost::ReportFirstFrameDrawn() {
    if (firstFrameReported_) {
        return;
    }
    firstFrameReported_ = true;
    Log::Info(fmt::format("{}First frame drawn (frame {})", kTag, frames_));
    // What start-up's workers freed (the configs' parse buffers) stays resident in their heaps,
    // which the main screen does not allocate from; and the code of building the screens is
    // done with. Given back off the main thread: it takes about a millisecond.
    loop_.Workers().Submit([] {
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
        UnmapCodePages();
    });
}

}  // namespace Platform
