#pragma once

#include <string>

#include "core/save/BaseSavable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// The bunker's level, from 1, and the score collected within it. Read by the economy's
// milestones and analytics, which do not link the board: keep it in this header.
class ProgressionState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Board", ProgressionState, "Tarnwell.Game")

public:
    std::string SaveKey() const override { return "ProgressionState"; }

    int Score() const { return score_; }
    int Level() const { return level_; }

    // Each marks the state changed.
    void SetScore(int score) {
        score_ = score;
        SetChanged(true);
    }
    void SetLevel(int level) {
        level_ = level;
        SetChanged(true);
    }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("score", score_);
        fields("level", level_);
    }

private:
    int score_ = 0;
    int level_ = 1;
};

}  // namespace Tarnwell::Game::Board
