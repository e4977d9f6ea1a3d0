#pragma once

#include <cstdint>
#include <string>

#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// The campaign progress: the index of the level to fight next, and the battle speed the
// player chose.
class BattleState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", BattleState, "Tarnwell.Runtime")

public:
    std::string SaveKey() const override { return "BattleState"; }

    std::int32_t Level() const { return level_; }
    float BattleSpeed() const { return speed_; }

    void SetLevel(std::int32_t level) {
        level_ = level;
        SetChanged(true);
    }
    void SetSpeed(float speed) {
        speed_ = speed;
        SetChanged(true);
    }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("level", level_);
        fields("speed", speed_);
    }

private:
    std::int32_t level_ = 0;
    float speed_ = 1.0f;
};

}  // namespace Tarnwell::Game::Managers::Battle
