#pragma once

#include <cstdint>

#include "game/board/model/neighbours/IFeatChecker.h"

namespace Tarnwell::Game::Managers::Battle {

// A campaign level was won. Level is the number of the level to fight next (read after the
// win has raised the saved level): a feat of a lower level passes and advances by one.
class CompleteBattleLevelFeatChecker final : public Board::IFeatChecker {
public:
    explicit CompleteBattleLevelFeatChecker(std::int32_t level) : level_(level) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::CompleteBattleLevel;
    }
    std::int32_t Level() const { return level_; }

private:
    std::int32_t level_;
};

}  // namespace Tarnwell::Game::Managers::Battle
