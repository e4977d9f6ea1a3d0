#pragma once

#include <string>

#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Seconds of play and offline time since the last daily reset.
class DayTimerState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Economy", DayTimerState, "Tarnwell.Game")

public:
    std::string SaveKey() const override { return "DayTimerState"; }

    float UpdateTimer() const { return updateTimer_; }
    // Marks the state changed.
    void SetTimer(float time) {
        updateTimer_ = time;
        SetChanged(true);
    }

    void VisitFields(Platform::JsonFields& fields) override { fields("timer", updateTimer_); }

private:
    float updateTimer_ = 0;
};

}  // namespace Tarnwell::Game::Economy
