#pragma once
// A game clock driven by hand: the test publishes each frame's ticks and sets the offline time,
// the first-launch flag and the time scale; every other reading is fixed. By default the
// scaled tick carries 0 (time scale 0), so a listener that follows it for play time shows up.

#include <cstdint>

#include "core/contracts/chronometer/IChronometerManager.h"
#include "platform/reactive/Subject.h"

namespace TestSupport {

class HandChronometer final : public ZazeZode::Core::IChronometerManager {
public:
    void Frame(float seconds) {
        onTick_.OnNext(seconds * timeScale);
        onUnscaledTick_.OnNext(seconds);
    }

    std::int64_t offlineTime = 0;
    bool firstLaunch = false;
    float timeScale = 0.0f;

    ZazeZode::Common::PLong ActualTime() const override { return 0; }
    ZazeZode::Common::DateTime ActualDate() const override { return {}; }
    ZazeZode::Common::PLong TotalTime() const override { return 0; }
    ZazeZode::Common::PLong PlayingTime() const override { return 0; }
    ZazeZode::Common::PLong SessionTime() const override { return 0; }
    ZazeZode::Common::PLong OfflineTime() const override { return offlineTime; }
    ZazeZode::Common::PLong SessionCount() const override { return 1; }
    float DeltaTime() const override { return 0; }
    float FixedDeltaTime() const override { return 0; }
    float UnscaledDeltaTime() const override { return 0; }
    float TimeScale() const override { return timeScale; }
    bool IsFirstLaunch() const override { return firstLaunch; }
    Platform::Observable<void> OnSecondPassed() const override { return none_; }
    Platform::Observable<float> OnTick() const override { return onTick_; }
    Platform::Observable<float> OnFixedTick() const override { return onTick_; }
    Platform::Observable<float> OnUnscaledTick() const override { return onUnscaledTick_; }
    Platform::Observable<float> OnChangeTimeScale() const override { return onTick_; }
    void SetTimeScale(float) override {}
    void Tick() override {}
    void FixedTick() override {}

private:
    Platform::Subject<void> none_;
    Platform::Subject<float> onTick_;
    Platform::Subject<float> onUnscaledTick_;
};

}  // namespace TestSupport
