#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "platform/engine/EngineHost.h"
#include "platform/log/LogCapture.h"
#include "platform/render/Png.h"
#include "platform/render/SdlRenderBackend.h"
#include "platform/render/SoftwareSurface.h"
#include "tests/support/Support.h"

namespace Platform {
namespace {

using ::testing::ElementsAre;

// What the listener saw, in order, plus the frame times for checks on timing.
struct Record {
    std::vector<std::string> calls;
    std::vector<FrameTime> frames;
    std::vector<int> stepsPerFrame;
    int steps = 0;
    int stepsThisFrame = 0;
    std::vector<double> loopTimeAtFrame;
};

class RecordingListener : public IApplicationListener {
public:
    explicit RecordingListener(Record& record) : record_(record) {}

    std::function<void(IApplication&)> onCreate;
    std::function<void(IApplication&, const FrameTime&)> onFrame;
    std::function<void(IApplication&)> onQuit;
    Color clearColor{0, 0, 0, 255};

    void OnCreate(IApplication& application) override {
        application_ = &application;
        record_.calls.push_back("create");
        if (onCreate) onCreate(application);
    }
    void OnFrame(const FrameTime& time) override {
        record_.calls.push_back("frame");
        record_.frames.push_back(time);
        record_.stepsPerFrame.push_back(record_.stepsThisFrame);
        record_.stepsThisFrame = 0;
        record_.loopTimeAtFrame.push_back(application_->Loop().UnscaledTime());
        if (onFrame) onFrame(*application_, time);
    }
    void OnFixedStep(double step) override {
        EXPECT_DOUBLE_EQ(step, 0.02);
        record_.calls.push_back("fixed");
        ++record_.steps;
        ++record_.stepsThisFrame;
    }
    void OnPause(bool paused) override {
        record_.calls.push_back(paused ? "pause:on" : "pause:off");
    }
    void OnFocus(bool focused) override {
        record_.calls.push_back(focused ? "focus:on" : "focus:off");
    }
    void OnQuit() override {
        record_.calls.push_back("quit");
        if (onQuit) onQuit(*application_);
    }
    void OnDraw(DrawList& list) override {
        EXPECT_TRUE(list.Empty()) << "the host resets the list every frame";
        record_.calls.push_back("draw");
        list.AddClear(clearColor);
    }

private:
    Record& record_;
    IApplication* application_ = nullptr;
};

class CountingBackend : public IRenderBackend {
public:
    int Width() const override { return 4; }
    int Height() const override { return 4; }
    void BeginFrame() override { ++begun; }
    void Submit(const DrawList& list) override { submitted += static_cast<int>(list.Size()); }
    void Present() override { ++presented; }
    void SetFrameCapture(bool enabled) override { capture = enabled; }
    std::optional<Image> ReadLastFrame() override { return std::nullopt; }
    std::vector<DisplayMode> DisplayModes() const override { return modes; }

    std::vector<DisplayMode> modes;
    int begun = 0;
    int submitted = 0;
    int presented = 0;
    bool capture = false;
};

class QueuedEvents : public IHostEventSource {
public:
    explicit QueuedEvents(std::deque<std::vector<HostEvent>>& perFrame) : perFrame_(perFrame) {}
    void Poll(std::vector<HostEvent>& events) override {
        if (perFrame_.empty()) return;
        events.insert(events.end(), perFrame_.front().begin(), perFrame_.front().end());
        perFrame_.pop_front();
    }

private:
    std::deque<std::vector<HostEvent>>& perFrame_;
};

EngineHostSettings Headless(std::uint64_t maxFrames = 0) {
    EngineHostSettings settings;
    settings.maxFrames = maxFrames;
    settings.workerThreads = 1;
    return settings;
}

struct Harness {
    explicit Harness(EngineHostSettings settings = Headless(),
                     std::unique_ptr<IHostEventSource> events = nullptr) {
        auto backendOwned = std::make_unique<CountingBackend>();
        backend = backendOwned.get();
        auto listenerOwned = std::make_unique<RecordingListener>(record);
        listener = listenerOwned.get();
        host = std::make_unique<EngineHost>(std::move(settings), std::move(backendOwned),
                                            std::move(listenerOwned), std::move(events));
    }
    Record record;
    CountingBackend* backend = nullptr;
    RecordingListener* listener = nullptr;
    std::unique_ptr<EngineHost> host;
};

TEST(EngineHost, LifeCycleOrderEndsThroughTheQuitPathAtMaxFrames) {
    LogCapture log;
    Harness h(Headless(3));
    EXPECT_TRUE(h.host->Run());
    // 1/60 s frames against 0.02 s steps: the first step falls due in the second frame.
    EXPECT_THAT(h.record.calls, ElementsAre("create", "frame", "draw", "fixed", "frame", "draw",
                                            "fixed", "frame", "draw", "quit"));
    EXPECT_EQ(h.backend->presented, 3);
    EXPECT_EQ(h.backend->submitted, 3);
    EXPECT_FALSE(h.backend->capture);
    EXPECT_FALSE(h.host->Step()) << "no frame after the quit path";
    EXPECT_EQ(h.record.calls.back(), "quit");
    EXPECT_TRUE(log.Contains("[EngineHost] Quit after 3 frames"));
}

TEST(EngineHost, LoopClocksAlreadyReadTheCurrentFrameInOnFrame) {
    Harness h(Headless(2));
    std::vector<bool> resumedBeforeFrame;
    bool resumed = false;
    h.listener->onFrame = [&](IApplication& app, const FrameTime& time) {
        resumedBeforeFrame.push_back(resumed);
        if (time.frame == 1) {
            app.Loop().ScheduleNextFrame([&resumed] { resumed = true; });
        }
    };
    h.host->Run();
    EXPECT_THAT(resumedBeforeFrame, ElementsAre(false, true))
        << "a next frame awaited in OnFrame resumes in the next frame, before its OnFrame";
    ASSERT_EQ(h.record.loopTimeAtFrame.size(), 2u);
    EXPECT_DOUBLE_EQ(h.record.loopTimeAtFrame[0], 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(h.record.loopTimeAtFrame[1], 2.0 / 60.0);
    EXPECT_EQ(h.host->Loop().FrameCount(), 2u);
}

TEST(EngineHost, FixedStepsFollowScaledTime) {
    struct Case {
        const char* name;
        double timeScale;
        std::vector<double> clockGaps;  // empty: headless fixed frames
        int frames;
        int expectedSteps;
        std::vector<int> expectedPerFrame;  // checked when given
        std::vector<double> expectedUnscaled;
    };
    const Case cases[] = {
        {"headless, scale 1", 1.0, {}, 60, 50, {}, {}},
        {"headless, scale 0", 0.0, {}, 60, 0, {}, {}},
        {"headless, scale 2", 2.0, {}, 60, 100, {}, {}},
        {"headless, scale 2, first frames", 2.0, {}, 3, 5, {1, 2, 2}, {}},
        // A frame of scale 100 would need 83 steps; the cap keeps it at 16.
        {"capped", 100.0, {}, 3, 48, {16, 16, 16}, {}},
        // The first frame is nominal; a 0.5 s stall counts as 0.1 s.
        {"window times, clamped",
         1.0,
         {0.3, 0.05, 0.05, 0.5},
         4,
         10,
         {0, 3, 2, 5},
         {1.0 / 60.0, 0.05, 0.05, 0.1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineHostSettings settings = Headless();
        double now = 100.0;
        if (!c.clockGaps.empty()) {
            settings.timing = FrameTiming::RealTime;
            settings.clock = [&now] { return now; };
            settings.sleep = [](double) { FAIL() << "no pacing asked for"; };
        }
        Harness h(std::move(settings));
        h.host->SetTimeScale(c.timeScale);
        h.host->Start();
        for (int frame = 0; frame < c.frames; ++frame) {
            if (!c.clockGaps.empty()) now += c.clockGaps[frame];
            ASSERT_TRUE(h.host->Step());
        }
        EXPECT_EQ(h.record.steps, c.expectedSteps);
        if (!c.expectedPerFrame.empty()) {
            EXPECT_EQ(h.record.stepsPerFrame, c.expectedPerFrame);
        }
        for (std::size_t i = 0; i < c.expectedUnscaled.size(); ++i) {
            EXPECT_NEAR(h.record.frames[i].unscaledDeltaTime, c.expectedUnscaled[i], 1e-9) << i;
        }
        const FrameTime& last = h.record.frames.back();
        EXPECT_DOUBLE_EQ(last.deltaTime, last.unscaledDeltaTime * c.timeScale);
        EXPECT_DOUBLE_EQ(h.host->Loop().DeltaTime(), last.deltaTime);
    }
}

TEST(EngineHost, TimeScaleChangesFromTheNextFrame) {
    Harness h;
    h.listener->onFrame = [](IApplication& app, const FrameTime& time) {
        if (time.frame == 1) app.SetTimeScale(0.0);
    };
    h.host->Step();
    h.host->Step();
    EXPECT_DOUBLE_EQ(h.record.frames[0].deltaTime, 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(h.record.frames[1].deltaTime, 0.0);
    EXPECT_DOUBLE_EQ(h.record.frames[1].unscaledDeltaTime, 1.0 / 60.0);
    EXPECT_DOUBLE_EQ(h.host->Loop().Time(), 1.0 / 60.0) << "the loop's scaled clock stood still";

    LogCapture log;
    h.host->SetTimeScale(-3.0);
    EXPECT_DOUBLE_EQ(h.host->TimeScale(), 0.0);
    h.host->SetTimeScale(2.0);
    h.host->SetTimeScale(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(h.host->TimeScale(), 2.0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "time scale"));
}

TEST(EngineHost, PauseAndFocusReachTheListenerOncePerChange) {
    Harness h;
    h.host->Start();
    h.host->NotifyPause(true);
    h.host->NotifyPause(true);
    h.host->NotifyFocus(false);
    h.host->NotifyFocus(false);
    EXPECT_TRUE(h.host->IsPaused());
    EXPECT_FALSE(h.host->IsFocused());
    h.host->NotifyFocus(true);
    h.host->NotifyPause(false);
    h.host->NotifyPause(false);
    h.host->NotifyFocus(true);
    EXPECT_THAT(h.record.calls,
                ElementsAre("create", "pause:on", "focus:off", "focus:on", "pause:off"));
}

TEST(EngineHost, WindowNoticesArriveBeforeTheFrameAndCloseEndsWithoutOne) {
    std::deque<std::vector<HostEvent>> queued = {
        {{HostEventKind::Focus, true}, {HostEventKind::Pause, false}},  // unchanged: nothing
        {{HostEventKind::Focus, false},
         {HostEventKind::Pause, true},
         {HostEventKind::Pause, true},
         {HostEventKind::Focus, false}},
        {{HostEventKind::Pause, false}, {HostEventKind::Focus, true}},
        {{HostEventKind::Quit}, {HostEventKind::Focus, false}},
    };
    Harness h(Headless(), std::make_unique<QueuedEvents>(queued));
    EXPECT_TRUE(h.host->Run());
    EXPECT_THAT(h.record.calls,
                ElementsAre("create", "frame", "draw", "focus:off", "pause:on", "fixed", "frame",
                            "draw", "pause:off", "focus:on", "fixed", "frame", "draw", "quit"));
    EXPECT_EQ(h.backend->presented, 3);
}

TEST(EngineHost, RequestQuitEndsAfterTheCurrentFrame) {
    Harness h;
    h.listener->onFrame = [](IApplication& app, const FrameTime& time) {
        if (time.frame == 2) {
            app.RequestQuit();
            app.RequestQuit();
        }
    };
    h.host->Start();
    EXPECT_TRUE(h.host->Step());
    EXPECT_FALSE(h.host->Step());
    EXPECT_FALSE(h.host->IsRunning());
    EXPECT_FALSE(h.host->Step());
    EXPECT_EQ(std::count(h.record.calls.begin(), h.record.calls.end(), "frame"), 2);
    EXPECT_EQ(std::count(h.record.calls.begin(), h.record.calls.end(), "quit"), 1);
    EXPECT_EQ(h.record.calls.back(), "quit");
    h.host->NotifyPause(true);
    EXPECT_EQ(h.record.calls.back(), "quit") << "notices after the quit path are dropped";
}

TEST(EngineHost, AQuitHeldInTheQuitPathDrawsFramesUntilReleasedQuitAgainOrTooLong) {
    struct Case {
        const char* name;
        int releaseAfter;    // held frames before the hold is released; -1: never
        int quitAgainAfter;  // held frames before the user quits again; -1: never
        int heldFrames;      // frames drawn after the quit path
    };
    const Case cases[] = {
        {"released", 3, -1, 3},
        {"quit again", -1, 2, 2},
        {"held too long", -1, -1, 6},  // the frame that passes 0.095 s is the last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Polled once before the first frame, then once before each held one.
        std::deque<std::vector<HostEvent>> queued(static_cast<std::size_t>(c.quitAgainAfter + 2));
        if (c.quitAgainAfter >= 0) queued.back() = {{HostEventKind::Quit}};
        EngineHostSettings settings = Headless(1);
        settings.maxQuitHoldSeconds = 0.095;
        Harness h(settings, std::make_unique<QueuedEvents>(queued));
        int heldFrames = 0;
        bool quit = false;
        h.listener->onFrame = [&](IApplication&, const FrameTime&) { heldFrames += quit; };
        h.listener->onQuit = [&](IApplication& app) {
            quit = true;
            app.HoldQuitUntil([&] { return c.releaseAfter >= 0 && heldFrames >= c.releaseAfter; });
        };
        h.host->Start();
        while (h.host->Step()) h.host->NotifyPause(true);
        EXPECT_EQ(heldFrames, c.heldFrames);
        EXPECT_EQ(std::count(h.record.calls.begin(), h.record.calls.end(), "quit"), 1);
        EXPECT_EQ(std::count(h.record.calls.begin(), h.record.calls.end(), "pause:on"), 0)
            << "no notices after the quit path";
        EXPECT_EQ(h.backend->presented, 1 + c.heldFrames);
    }
}

TEST(EngineHost, QuitDuringCreateRunsNoFrame) {
    Harness h;
    h.listener->onCreate = [](IApplication& app) { app.RequestQuit(); };
    EXPECT_TRUE(h.host->Run());
    EXPECT_THAT(h.record.calls, ElementsAre("create", "quit"));
    EXPECT_EQ(h.backend->presented, 0);
}

TEST(EngineHost, PhoneSettingsAreKeptAndLogged) {
    LogCapture log;
    Harness h;
    EXPECT_EQ(h.host->CurrentSleepTimeout(), SleepTimeout::SystemSetting);
    EXPECT_FALSE(h.host->MultiTouchEnabled());
    EXPECT_TRUE(h.host->IsHeadless());
    h.host->SetSleepTimeout(SleepTimeout::NeverSleep);
    h.host->SetMultiTouchEnabled(true);
    h.host->Step();
    h.host->ReportFirstFrameDrawn();
    h.host->ReportFirstFrameDrawn();
    EXPECT_EQ(h.host->CurrentSleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_TRUE(h.host->MultiTouchEnabled());
    EXPECT_TRUE(h.host->FirstFrameDrawnReported());
    EXPECT_TRUE(log.Contains("[EngineHost] Sleep timeout: never sleep"));
    EXPECT_TRUE(log.Contains("[EngineHost] Multi-touch: on"));
    const std::vector<LogLine> lines = log.Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const LogLine& line) {
                                return line.text.find("First frame drawn") != std::string::npos;
                            }),
              1);
}

TEST(EngineHost, DisplayModesAreTheBackEndsAndASurfaceHasOneOfItsSize) {
    Harness h;
    h.backend->modes = {{1920, 1080, {60000, 1001}}, {1280, 720, {144, 1}}};
    const std::vector<DisplayMode> modes = h.host->DisplayModes();
    ASSERT_EQ(modes.size(), 2U);
    EXPECT_EQ(modes[1].refreshRate.numerator, 144U);
    // No display of its own: its size at 60 Hz.
    EXPECT_EQ(h.host->CurrentDisplayMode().width, 4);
    EXPECT_EQ(h.host->CurrentDisplayMode().refreshRate.Value(), 60.0);
}

TEST(EngineHost, RealTimeFramesArePacedToTheMinimum) {
    EngineHostSettings settings = Headless();
    settings.timing = FrameTiming::RealTime;
    settings.minFrameSeconds = 0.016;
    double now = 0.0;
    std::vector<double> slept;
    settings.clock = [&now] { return now; };
    settings.sleep = [&](double seconds) {
        slept.push_back(seconds);
        now += seconds;
    };
    Harness h(std::move(settings));
    h.host->Start();
    now += 0.004;
    h.host->Step();  // frame starts at 0.004 and takes no time: sleeps 0.016
    h.host->NotifyPause(true);
    h.host->Step();  // paused: paced at 1/30 s
    ASSERT_EQ(slept.size(), 2u);
    EXPECT_NEAR(slept[0], 0.016, 1e-12);
    EXPECT_NEAR(slept[1], 1.0 / 30.0, 1e-12);
}

std::unique_ptr<IRenderBackend> SurfaceBackend(int width, int height) {
    std::string error;
    auto surface = SoftwareSurface::Create(width, height, error);
    EXPECT_TRUE(surface) << error;
    return std::make_unique<SdlRenderBackend>(std::move(surface));
}

TEST(EngineHost, ScreenshotOfTheLastFrameFromTheSoftwareSurface) {
    TestSupport::TempDir dir;
    Record record;
    auto listener = std::make_unique<RecordingListener>(record);
    listener->clearColor = Color{12, 34, 56, 255};
    EngineHostSettings settings = Headless(5);
    settings.screenshotPath = dir.Path() / "out.png";
    EngineHost host(std::move(settings), SurfaceBackend(54, 96), std::move(listener));
    ASSERT_TRUE(host.Run());
    std::optional<Image> image = ReadPng(dir.Path() / "out.png");
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Width(), 54);
    EXPECT_EQ(image->Height(), 96);
    EXPECT_EQ(image->PixelAt(0, 0), (Color{12, 34, 56, 255}));
}

TEST(EngineHost, ScreenshotToAMissingFolderFailsTheRunButNotTheQuitPath) {
    LogCapture log;
    TestSupport::TempDir dir;
    Record record;
    EngineHostSettings settings = Headless(1);
    settings.screenshotPath = dir.Path() / "missing" / "out.png";
    EngineHost host(std::move(settings), SurfaceBackend(8, 8),
                    std::make_unique<RecordingListener>(record));
    EXPECT_FALSE(host.Run());
    EXPECT_EQ(record.calls.back(), "quit");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[EngineHost] Screenshot failed"));
}

TEST(EngineHost, NoFrameMeansNoScreenshot) {
    LogCapture log;
    TestSupport::TempDir dir;
    Harness h;
    h.listener->onCreate = [](IApplication& app) { app.RequestQuit(); };
    EXPECT_FALSE(h.host->WriteScreenshot(dir.Path() / "out.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No frame"));
}

}  // namespace
}  // namespace Platform
