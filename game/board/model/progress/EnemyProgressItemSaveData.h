#pragma once

#include "game/board/model/progress/ProgressItemSaveData.h"

namespace Tarnwell::Game::Board {

// A board enemy: the health left of the one on the board (0 while none is).
class EnemyProgressItemSaveData final : public ProgressItemSaveData {
    BUNKER_TYPE("Tarnwell.Game.Board", EnemyProgressItemSaveData, "Tarnwell.Game")

public:
    using ProgressItemSaveData::ProgressItemSaveData;

    int Health = 0;

    void VisitFields(Platform::JsonFields& fields) override {
        ProgressItemSaveData::VisitFields(fields);
        fields("Health", Health);
    }
};

}  // namespace Tarnwell::Game::Board
