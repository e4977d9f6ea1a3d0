#pragma once

#include <functional>
#include <memory>

#include "common/utils/AsyncResult.h"
#include "core/chronometer/ChronometerModuleConfig.h"
#include "core/chronometer/ChronometerState.h"
#include "core/chronometer/IEngineTime.h"
#include "core/contracts/app/IPaused.h"
#include "core/contracts/app/IQuited.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/save/ISaveManager.h"
#include "core/contracts/servertime/IServerTimeManager.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace ZazeZode::Core {

// The game's only clock. Tick and FixedTick publish the frame times; every whole second of
// unscaled time is counted into the session and total times (the fraction is dropped). The
// time accounts are anchored on the validated server time, or on the device clock while
// there is none, and kept in ChronometerState.
//
// A session is folded into the state on resume and on quit: the validated time advances by
// the session and by the pause just ended, each absence is counted once, and the device
// clock is stamped so that the next start measures its offline time from this run.
class ChronometerManager : public IChronometerManager, public IPaused, public IQuited {
public:
    using Result = Common::Utils::AsyncResult<>;
    // The device's monotonic clock in whole seconds.
    using SystemClock = std::function<Common::PLong()>;

    static constexpr std::int64_t InternetProblemCode = -10;

    // engineTime: the main loop's frame times when null.
    ChronometerManager(std::shared_ptr<const ChronometerModuleConfig> config,
                       std::shared_ptr<ChronometerState> state,
                       std::shared_ptr<IServerTimeManager> serverTime,
                       std::shared_ptr<ISaveManager> saveManager, SystemClock systemTime,
                       std::shared_ptr<const IEngineTime> engineTime = nullptr);

    Platform::Task<Result> Init() override;

    Common::PLong ActualTime() const override;
    Common::DateTime ActualDate() const override;
    Common::PLong TotalTime() const override { return totalTime_; }
    Common::PLong PlayingTime() const override;
    Common::PLong SessionTime() const override { return sessionTime_; }
    Common::PLong OfflineTime() const override { return offlineTime_; }
    Common::PLong SessionCount() const override { return state_->SessionCount; }
    float DeltaTime() const override { return deltaTime_.Value(); }
    float FixedDeltaTime() const override { return fixedDeltaTime_.Value(); }
    float UnscaledDeltaTime() const override { return unscaledDeltaTime_.Value(); }
    float TimeScale() const override { return timeScale_.Value(); }
    bool IsFirstLaunch() const override;
    bool IsPaused() const { return isPaused_; }

    Platform::Observable<void> OnSecondPassed() const override;
    Platform::Observable<float> OnTick() const override;
    Platform::Observable<float> OnFixedTick() const override;
    Platform::Observable<float> OnUnscaledTick() const override;
    Platform::Observable<float> OnChangeTimeScale() const override;

    void SetTimeScale(float timeScale) override;
    void Tick() override;
    void FixedTick() override;

    void OnPause(bool paused) override;
    void OnQuit() override;

    // For the debug tools.
    void SetSessionTime(Common::PLong value) { sessionTime_ = value; }
    void SetTotalTime(Common::PLong value) { totalTime_ = value; }
    void SetOfflineTime(Common::PLong value) { offlineTime_ = value; }
    // One frame of that length on all three frame-time streams (scaled, unscaled, fixed, each
    // told even when unchanged), then the one-second event once.
    void DeliverFrame(float seconds);
    // The next start counts that many more seconds as time away: the saved clock is moved
    // back by them when the session is next folded into the state (at quit or a resume).
    // Nothing for 0 or less.
    void AddOfflineShift(std::int64_t seconds);

private:
    bool IsServerTimeValid() const;
    // Moves the session into the state (ResetSessionTime).
    void ResetSessionTime();

    std::shared_ptr<const ChronometerModuleConfig> config_;
    std::shared_ptr<ChronometerState> state_;
    std::shared_ptr<IServerTimeManager> serverTime_;
    std::shared_ptr<ISaveManager> saveManager_;
    SystemClock systemTime_;
    std::shared_ptr<const IEngineTime> engineTime_;

    Result internetProblem_{InternetProblemCode, ""};
    Common::PLong pauseTime_;
    // The absence measured at the last resume, not yet folded into the state.
    Common::PLong pendingOfflineTime_;
    float accumulateTime_ = 0.0f;
    bool isPaused_ = false;
    Platform::ReactiveProperty<float> deltaTime_{0.0f};
    Platform::ReactiveProperty<float> fixedDeltaTime_{0.0f};
    Platform::ReactiveProperty<float> unscaledDeltaTime_{0.0f};
    Platform::ReactiveProperty<float> timeScale_{1.0f};
    Platform::Subject<void> onSecondPassed_;
    Common::PLong sessionTime_;
    Common::PLong totalTime_;
    Common::PLong offlineTime_;
    std::int64_t offlineShift_ = 0;
};

}  // namespace ZazeZode::Core
