// The chronometer page over the real clock: a jump as one frame with one second's event and
// every time account moved on, durations multiplied in 64 bits, and time away counted by the
// next start.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "common/device/NativeUtils.h"
#include "core/chronometer/ChronometerManager.h"
#include "core/chronometer/ChronometerModuleConfig.h"
#include "core/chronometer/ChronometerState.h"
#include "debug/pages/ChronometerPage.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/device/IUrlOpener.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"
#include "tests/debug/DebugMenuFixture.h"
#include "tests/debug/PageDriver.h"

namespace DebugTests {
namespace {

using ZazeZode::Core::ChronometerManager;
using ZazeZode::Modules::Chronometer::Debug::ChronometerPage;
using Unit = ChronometerPage::TimeMultiplier;

// The URL opener that NativeUtils is built with below. It answers false to whatever URL it gets
// and opens nothing, so the page can be given a real NativeUtils without touching the desktop.
class NoOpener final : public Platform::IUrlOpener {
public:
    bool OpenUrl(const std::string&) override { return false; }
};

// PLong is unwrapped with an explicit cast, so the expectations compare, and print on failure,
// plain 64-bit integers.
std::int64_t Plain(const ZazeZode::Common::PLong& value) {
    return static_cast<std::int64_t>(value);
}

// The container hands the page the same clock, state and save manager that the tests hold as
// members. A press on the page therefore shows up in chronometer_, state_, saves_ and quits_, and
// the tests read the outcome there and not from the page.
class ChronometerPageTest : public TestSupport::LoopTest {
protected:
    ChronometerPageTest() {
        // The device clock is fixed at 0, so time found in the accounts later was put there by the
        // page and not by real time passing during the test.
        chronometer_ = Clock(0);
        Platform::ContainerBuilder builder;
        builder.RegisterInstance(chronometer_).As<ZazeZode::Core::IChronometerManager>();
        builder.RegisterInstance(state_);
        builder.RegisterInstance(saves_).As<ZazeZode::Core::ISaveManager>();
        // The quit callback just counts, which keeps the test process running and lets a test
        // check how often the page asked to quit.
        builder.RegisterInstance(std::make_shared<ZazeZode::Common::NativeUtils>(
            ZazeZode::Common::NativeUtilsSettings{},
            std::make_shared<Platform::DesktopDeviceInfo>(), std::make_shared<NoOpener>(),
            [this] { ++quits_; }));
        container_ = builder.Build();
        page_ = OpenPage<ChronometerPage>(*container_);
    }
    // The body runs before the members are destroyed, so page_ still exists while its container is
    // disposed. It is then the first member to go, being declared last.
    ~ChronometerPageTest() override { container_->Dispose(); }

    // A clock over the state whose device clock reads now.
    std::shared_ptr<ChronometerManager> Clock(std::int64_t now) {
        // State and save manager are shared with the other clocks made here; the device time is
        // the one thing that differs. A second call with a later time thus plays the next start of
        // the game over the state the first clock left. The lambda copies now, because it outlives
        // this call.
        return std::make_shared<ChronometerManager>(config_, state_, nullptr, saves_,
                                                    [now] { return ZazeZode::Common::PLong(now); });
    }

    std::shared_ptr<const ZazeZode::Core::ChronometerModuleConfig> config_ =
        std::make_shared<ZazeZode::Core::ChronometerModuleConfig>();
    std::shared_ptr<ZazeZode::Core::ChronometerState> state_ =
        std::make_shared<ZazeZode::Core::ChronometerState>();
    std::shared_ptr<CountingSaveManager> saves_ = std::make_shared<CountingSaveManager>();
    std::shared_ptr<ChronometerManager> chronometer_;
    int quits_ = 0;
    std::shared_ptr<Platform::Container> container_;
    std::unique_ptr<ChronometerPage> page_;
};

TEST_F(ChronometerPageTest, AJumpIsOneFrameOfItsLengthOneSecondEventAndEveryAccountMovedOn) {
    EXPECT_EQ(CellTexts(*page_),
              (std::vector<std::string>{"Debug/DURATION", "Debug/UNIT", "Debug/RUN_TIME"}));
    EXPECT_EQ(CellNamed(*page_, "Debug/DURATION")->look.subText, "Debug/MINUTES");
    // The value of a unit is its length in seconds, so 60 is the minute.
    EXPECT_EQ(CellNamed(*page_, "Debug/UNIT")->activeValue, 60) << "minutes at first";
    std::vector<float> ticks;
    int seconds = 0;
    // Declared after ticks and seconds, so it is destroyed before the locals that its handlers
    // refer to.
    std::vector<Platform::Disposable> watching;
    for (const Platform::Observable<float>& stream :
         {chronometer_->OnTick(), chronometer_->OnUnscaledTick(), chronometer_->OnFixedTick()}) {
        // The three streams write into one list, so a single frame must leave exactly three
        // entries, one per stream.
        watching.push_back(stream.Subscribe([&](float value) { ticks.push_back(value); }));
    }
    watching.push_back(chronometer_->OnSecondPassed().Subscribe([&] { ++seconds; }));
    ticks.clear();  // the frame-time streams tell their value at once

    Type(*page_, "Debug/DURATION", "2");
    PickValue(*page_, "Debug/UNIT", static_cast<std::int64_t>(Unit::Hour));
    Press(*page_, "Debug/RUN_TIME");
    // Two hours are 2 * 3600 = 7200 seconds, delivered whole and not as many short frames.
    EXPECT_EQ(ticks, (std::vector<float>{7200, 7200, 7200}));
    // The frame spans 7200 seconds, yet the event fires once: listeners can't count it to learn
    // how much time a jump covered.
    EXPECT_EQ(seconds, 1);
    EXPECT_EQ(Plain(chronometer_->SessionTime()), 7200);
    EXPECT_EQ(Plain(chronometer_->TotalTime()), 7200);
    EXPECT_EQ(Plain(chronometer_->OfflineTime()), 7200);

    // Nothing typed that parses: still one frame, of no length.
    ticks.clear();
    Type(*page_, "Debug/DURATION", "0");
    // The "0" before it was accepted and "soon" is not, so the field keeps 0 and the jump is 0 *
    // 3600 = 0 seconds long.
    Type(*page_, "Debug/DURATION", "soon");
    Press(*page_, "Debug/RUN_TIME");
    EXPECT_EQ(ticks, (std::vector<float>{0, 0, 0}));
    // The count goes on from the first jump, so 2 means that even a frame of no length raises the
    // second event.
    EXPECT_EQ(seconds, 2);
    // Neither jump saved anything; saving belongs to the time-away path tested below.
    EXPECT_EQ(saves_->saves, 0);
}

TEST_F(ChronometerPageTest, DurationsAreMultipliedInSixtyFourBits) {
    struct Case {
        const char* duration;
        Unit unit;
        std::int64_t seconds;
    };
    // Three weeks are 3 * 604800 = 1814400. A year is 31556952 seconds and a month a twelfth of
    // that, 2629746, so neither is a whole number of days. The largest 32-bit duration in years
    // gives about 6.8e16, far beyond 32 bits but well inside 64. A negative duration keeps its
    // sign.
    for (const Case& c : {Case{"30", Unit::Second, 30}, Case{"3", Unit::Week, 1814400},
                          Case{"1", Unit::Month, 2629746}, Case{"2", Unit::Year, 63113904},
                          Case{"2147483647", Unit::Year, 2147483647LL * 31556952LL},
                          Case{"-1", Unit::Day, -86400}}) {
        Type(*page_, "Debug/DURATION", c.duration);
        PickValue(*page_, "Debug/UNIT", static_cast<std::int64_t>(c.unit));
        EXPECT_EQ(page_->DurationSeconds(), c.seconds) << c.duration;
    }
}

TEST_F(ChronometerPageTest, TimeAwayIsSavedAndCountedByTheNextStart) {
    state_->IsHasConnection = true;  // no first launch: the device clock counts absences
    Type(*page_, "Debug/DURATION", "3");
    PickValue(*page_, "Debug/UNIT", static_cast<std::int64_t>(Unit::Day));
    // With false no time runs on the spot: the page changes the state, saves once and asks to quit
    // once.
    page_->FastForwardTime(false);
    EXPECT_EQ(saves_->saves, 1);
    EXPECT_EQ(quits_, 1);
    EXPECT_TRUE(state_->IsChanged());
    // The fixture's quit callback only counts, so OnQuit has to be called by hand before another
    // clock starts over the same state.
    chronometer_->OnQuit();  // the quit path folds the session in

    // This clock reads 100 where the earlier one read 0, so 100 seconds of real absence come on
    // top of the three days.
    std::shared_ptr<ChronometerManager> next = Clock(100);
    ASSERT_TRUE(next->Init().Result().Success());
    // 3 * 86400 + 100 = 259300: the time asked for on the page and the device clock's own
    // difference add up, and neither replaces the other.
    EXPECT_EQ(Plain(next->OfflineTime()), 3 * 86400 + 100);
}

}  // namespace
}  // namespace DebugTests
