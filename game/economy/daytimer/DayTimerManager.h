#pragma once

#include <memory>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "game/economy/daytimer/DayTimerState.h"
#include "game/economy/daytimer/IDayUpdatable.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The daily reset. It does not follow the calendar: it counts unscaled frame time and, once
// at start-up, the time the game was closed, and each time the count reaches a day it calls
// DayUpdate on every day-updatable manager in registration order. An absence of several days
// gives one reset; the rest of the last day counts toward the next. The count is signed: a
// device clock set back gives a negative offline time, which lowers it.
class DayTimerManager final : public ZazeZode::Core::IManager {
    BUNKER_TYPE("Tarnwell.Game.Economy", DayTimerManager, "Tarnwell.Game")

public:
    static constexpr float SecondsInDay = 86400;

    // The state; Init finds the chronometer and every registered IDayUpdatable.
    explicit DayTimerManager(Platform::IObjectResolver& resolver);

    // Follows the chronometer's unscaled frame time.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;
    // Applies the offline time once, unless this is the first launch.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> PostInit() override;

    float Timer() const { return state_->UpdateTimer(); }
    // Seconds until the next reset; above a day while the count is negative.
    float RemainingTime() const { return SecondsInDay - Timer(); }

    void Tick(float delta);

private:
    // A manager whose DayUpdate throws is logged; the managers after it still get theirs.
    void UpdateDay();

    Platform::IObjectResolver& resolver_;
    std::shared_ptr<DayTimerState> state_;
    std::shared_ptr<ZazeZode::Core::IChronometerManager> chronometerManager_;
    std::vector<std::shared_ptr<IDayUpdatable>> dayUpdatables_;
    Platform::Disposable tickSubscription_;
};

}  // namespace Tarnwell::Game::Economy
