#pragma once

#include <map>
#include <string>

#include "game/board/model/progress/ProgressItemSaveData.h"

namespace Tarnwell::Game::Board {

// A merchant: the offer of each of its slots while it stands on the board, by merchant slot
// id.
class MerchantItemSaveData final : public ProgressItemSaveData {
    BUNKER_TYPE("Tarnwell.Game.Board", MerchantItemSaveData, "Tarnwell.Game")

public:
    using ProgressItemSaveData::ProgressItemSaveData;

    std::map<std::string, std::string> Slots;

    void VisitFields(Platform::JsonFields& fields) override {
        ProgressItemSaveData::VisitFields(fields);
        fields("Slots", Slots);
    }
};

}  // namespace Tarnwell::Game::Board
