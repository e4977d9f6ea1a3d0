#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/chronometer/ChronometerManager.h"
#include "platform/reactive/Disposable.h"
#include "tests/support/LoopFixture.h"

namespace {

using namespace ZazeZode;
using namespace ZazeZode::Core;

class FakeServerTime final : public IServerTimeManager {
public:
    bool valid = true;
    std::int64_t time = 1'700'000'010;
    bool IsValid() const override { return valid; }
    Common::PLong ValidationTime() const override { return time; }
    Platform::Task<Common::Utils::AsyncResult<>> CheckServerTime() override {
        co_return Common::Utils::AsyncResult<>();
    }
    void Invalidate() override { valid = false; }
};

class FakeSaveManager final : public ISaveManager {
public:
    bool firstLaunch = true;
    bool IsFirstLaunch() const override { return firstLaunch; }
    void Save() override {}
    Platform::Task<> SaveAsync() override { co_return; }
};

class FixedEngineTime final : public IEngineTime {
public:
    float dt = 0.0f;
    float DeltaTime() const override { return dt; }
    float UnscaledDeltaTime() const override { return dt; }
    float FixedDeltaTime() const override { return 0.02f; }
};

std::int64_t Plain(const Common::PLong& value) {
    return static_cast<std::int64_t>(value);
}

class ChronometerTest : public TestSupport::LoopTest {
protected:
    // A new run of the game on the same saved state.
    void StartRun(bool expectSuccess = true) {
        chronometer_ = std::make_shared<ChronometerManager>(
            config_, state_, serverTime_, saveManager_, [this] { return Common::PLong(device_); },
            engine_);
        Platform::Task<Common::Utils::AsyncResult<>> init = chronometer_->Init();
        ASSERT_TRUE(init.IsCompleted());
        result_ = init.Result();
        if (expectSuccess) {
            ASSERT_TRUE(result_.Success()) << result_.ToString();
        }
        saveManager_->firstLaunch = false;
    }
    void Frame(float seconds) {
        engine_->dt = seconds;
        chronometer_->Tick();
    }
    void PlaySeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            Frame(0.6f);
            Frame(0.6f);
        }
    }
    void Pause(std::int64_t seconds) {
        chronometer_->OnPause(true);
        // The server time stays as validated at start, as the real service's does.
        device_ += seconds;
        chronometer_->OnPause(false);
    }

    std::shared_ptr<ChronometerModuleConfig> config_ = std::make_shared<ChronometerModuleConfig>();
    std::shared_ptr<ChronometerState> state_ = std::make_shared<ChronometerState>();
    std::shared_ptr<FakeServerTime> serverTime_ = std::make_shared<FakeServerTime>();
    std::shared_ptr<FakeSaveManager> saveManager_ = std::make_shared<FakeSaveManager>();
    std::shared_ptr<FixedEngineTime> engine_ = std::make_shared<FixedEngineTime>();
    std::int64_t device_ = 10'000;
    std::shared_ptr<ChronometerManager> chronometer_;
    Common::Utils::AsyncResult<> result_;
};

TEST_F(ChronometerTest, WholeSecondsAreCountedOnceTheSumPassesOneAndTheFractionIsDropped) {
    struct Case {
        const char* name;
        std::vector<float> frames;
        std::int64_t seconds;
        int pulses;
    };
    const Case cases[] = {
        {"0.4 s frames", {0.4f, 0.4f}, 0, 0},
        {"third 0.4 s frame", {0.4f, 0.4f, 0.4f}, 1, 1},
        {"remainder dropped", {0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, 1, 1},
        {"one 3.5 s frame", {3.5f}, 3, 1},
        {"exactly 1.0 s", {0.5f, 0.5f}, 0, 0},
        {"the frame after 1.0 s", {0.5f, 0.5f, 0.25f}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun();
        const std::int64_t total = Plain(chronometer_->TotalTime());
        int pulses = 0;
        Platform::Disposable pulse = chronometer_->OnSecondPassed().Subscribe([&] { ++pulses; });
        for (float frame : c.frames) Frame(frame);
        EXPECT_EQ(Plain(chronometer_->SessionTime()), c.seconds);
        EXPECT_EQ(Plain(chronometer_->TotalTime()), total + c.seconds);
        EXPECT_EQ(pulses, c.pulses);
    }
}

TEST_F(ChronometerTest, TheTimeScaleScalesOnlyTheScaledStreams) {
    StartRun();
    std::vector<float> ticks, unscaled, fixed, scales;
    Platform::Disposable a =
        chronometer_->OnTick().Skip(1).Subscribe([&](float v) { ticks.push_back(v); });
    Platform::Disposable b =
        chronometer_->OnUnscaledTick().Skip(1).Subscribe([&](float v) { unscaled.push_back(v); });
    Platform::Disposable c =
        chronometer_->OnFixedTick().Skip(1).Subscribe([&](float v) { fixed.push_back(v); });
    Platform::Disposable d =
        chronometer_->OnChangeTimeScale().Skip(1).Subscribe([&](float v) { scales.push_back(v); });
    chronometer_->SetTimeScale(1.0f);
    chronometer_->SetTimeScale(2.0f);
    Frame(0.75f);
    Frame(0.75f);
    chronometer_->FixedTick();
    EXPECT_EQ(scales, std::vector<float>{2.0f});
    EXPECT_EQ(ticks, (std::vector<float>{1.5f, 1.5f}));
    EXPECT_EQ(unscaled, (std::vector<float>{0.75f, 0.75f}));
    EXPECT_EQ(fixed, std::vector<float>{0.04f});
    EXPECT_EQ(Plain(chronometer_->SessionTime()), 1);
}

TEST_F(ChronometerTest, TheDefaultFrameTimesComeFromTheMainLoop) {
    engine_ = nullptr;
    StartRun();
    loop_.SetTimeScale(0.5);
    float tick = 0.0f;
    Platform::Disposable a = chronometer_->OnTick().Subscribe([&](float v) { tick = v; });
    loop_.RunFrame(0.5);
    chronometer_->Tick();
    EXPECT_FLOAT_EQ(tick, 0.25f);
    EXPECT_FLOAT_EQ(chronometer_->UnscaledDeltaTime(), 0.5f);
}

TEST_F(ChronometerTest, AFreshInstallStartsFromTheServerTime) {
    StartRun();
    EXPECT_EQ(Plain(state_->FirstLaunchTime), 1'700'000'010);
    EXPECT_EQ(Plain(chronometer_->TotalTime()), 0);
    EXPECT_EQ(Plain(chronometer_->SessionCount()), 2);
    EXPECT_EQ(Plain(chronometer_->OfflineTime()), 1'700'000'010);
    EXPECT_TRUE(state_->IsHasConnection);
    EXPECT_TRUE(state_->IsChanged());
}

TEST_F(ChronometerTest, AFirstLaunchWithoutAServerTimeFailsAndChangesNothing) {
    serverTime_->valid = false;
    StartRun(false);
    EXPECT_EQ(result_.ErrorCode(), -10);
    EXPECT_EQ(result_.ErrorMessage(), "");
    EXPECT_EQ(Plain(state_->SessionCount), 1);
    EXPECT_FALSE(state_->IsChanged());
    EXPECT_TRUE(chronometer_->IsFirstLaunch());
}

TEST_F(ChronometerTest, APauseLongerThanTheSessionOfflineTimeStartsANewSession) {
    for (const auto& [away, sessions] : {std::pair{300, 2}, std::pair{301, 3}}) {
        state_ = std::make_shared<ChronometerState>();
        saveManager_->firstLaunch = true;
        StartRun();
        Pause(away);
        EXPECT_EQ(Plain(chronometer_->SessionCount()), sessions) << away;
        EXPECT_EQ(Plain(chronometer_->OfflineTime()), away);
    }
}

TEST_F(ChronometerTest, QuittingMovesTheSessionIntoThePlayingTime) {
    StartRun();
    PlaySeconds(5);
    chronometer_->OnQuit();
    EXPECT_EQ(Plain(state_->PlayingTime), 5);
    EXPECT_EQ(Plain(state_->LastSessionTime), 5);
    EXPECT_EQ(Plain(state_->LastValidationTime), 1'700'000'015);
    EXPECT_EQ(Plain(chronometer_->SessionTime()), 0);
}

TEST_F(ChronometerTest, EachFoldMovesTheValidatedTimeForwardAndTheNextStartCountsOnlyTheAbsence) {
    StartRun();
    PlaySeconds(5);
    Pause(20);
    PlaySeconds(7);
    chronometer_->OnQuit();
    // 5 s played, 20 s away, 7 s played: the clock stands where the server's does.
    EXPECT_EQ(Plain(state_->LastValidationTime), 1'700'000'010 + 5 + 20 + 7);
    EXPECT_EQ(Plain(chronometer_->ActualTime()), 1'700'000'042);
    EXPECT_EQ(Plain(state_->PlayingTime), 12);

    serverTime_->time = 1'700'000'042 + 100;
    StartRun();
    EXPECT_EQ(Plain(chronometer_->OfflineTime()), 100);
    EXPECT_EQ(Plain(chronometer_->TotalTime()), 5 + 20 + 7 + 100);
}

TEST_F(ChronometerTest, AServerTimeBehindTheLastSessionsEndIsNoAbsence) {
    StartRun();
    PlaySeconds(30);
    chronometer_->OnQuit();
    // The server's time stood still while the session ran: it is now 30 s behind the save.
    StartRun();
    EXPECT_EQ(Plain(chronometer_->OfflineTime()), 0);
    EXPECT_EQ(Plain(state_->LastValidationTime), 1'700'000'010);
}

TEST_F(ChronometerTest, WithoutANetworkTheAbsenceIsMeasuredFromTheLastRunAndCountedOnce) {
    StartRun();
    PlaySeconds(3);
    chronometer_->OnQuit();
    serverTime_->valid = false;
    device_ += 500;
    StartRun();
    EXPECT_EQ(Plain(chronometer_->OfflineTime()), 500);
    EXPECT_EQ(Plain(state_->OfflineTime), 500);
    Pause(40);
    chronometer_->OnQuit();
    EXPECT_EQ(Plain(state_->OfflineTime), 540);

    // Ended while paused: the absence starts at the pause.
    StartRun();
    chronometer_->OnPause(true);
    device_ += 60;
    StartRun();
    EXPECT_EQ(Plain(chronometer_->OfflineTime()), 60);
}

TEST_F(ChronometerTest, WithoutANetworkAndWithoutWorkingOfflineTheClockDoesNotStart) {
    StartRun();
    chronometer_->OnQuit();
    config_->WorkWithoutInternet = false;
    serverTime_->valid = false;
    StartRun(false);
    EXPECT_EQ(result_.ErrorCode(), -10);
}

}  // namespace
