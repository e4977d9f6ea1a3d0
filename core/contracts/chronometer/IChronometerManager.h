#pragma once

#include "common/format/DateTime.h"
#include "common/masked/PLong.h"
#include "core/contracts/app/IManager.h"
#include "platform/reactive/Observable.h"

namespace ZazeZode::Core {

// The game's only clock: per-frame streams driven by the application controller, and the
// player's time accounts in whole seconds.
class IChronometerManager : public IManager {
public:
    // Seconds since 1970: the last validated server time plus the session so far.
    virtual Common::PLong ActualTime() const = 0;
    // ActualTime as a UTC date and time.
    virtual Common::DateTime ActualDate() const = 0;
    virtual Common::PLong TotalTime() const = 0;
    virtual Common::PLong PlayingTime() const = 0;
    virtual Common::PLong SessionTime() const = 0;
    // The last absence: at start-up since the previous session, after a resume the pause.
    virtual Common::PLong OfflineTime() const = 0;
    virtual Common::PLong SessionCount() const = 0;
    virtual float DeltaTime() const = 0;
    virtual float FixedDeltaTime() const = 0;
    virtual float UnscaledDeltaTime() const = 0;
    virtual float TimeScale() const = 0;
    virtual bool IsFirstLaunch() const = 0;

    virtual Platform::Observable<void> OnSecondPassed() const = 0;
    // Frame time times the time scale, every frame.
    virtual Platform::Observable<float> OnTick() const = 0;
    virtual Platform::Observable<float> OnFixedTick() const = 0;
    // Unscaled frame time, every frame, right after OnTick.
    virtual Platform::Observable<float> OnUnscaledTick() const = 0;
    // The time scale, when it changes.
    virtual Platform::Observable<float> OnChangeTimeScale() const = 0;

    virtual void SetTimeScale(float timeScale) = 0;
    virtual void Tick() = 0;
    virtual void FixedTick() = 0;
};

}  // namespace ZazeZode::Core
