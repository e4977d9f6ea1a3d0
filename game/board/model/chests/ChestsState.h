#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/save/BaseSavable.h"
#include "game/board/model/chests/ChestSaveData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// The uses left of the chests made on the board, by instance id. Each write marks the state
// changed; writes to an id without a record change nothing.
class ChestsState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Board", ChestsState, "Tarnwell.Game")

public:
    using ChestMap = std::map<std::string, ChestSaveData, std::less<>>;

    std::string SaveKey() const override { return "ChestsState"; }

    const ChestMap& Chests() const { return chests_; }
    // None when the id has no record.
    const ChestSaveData* Find(std::string_view itemId) const;

    // Nothing when the id has a record already.
    void AddChest(const std::string& itemId, int uses);
    void DecreaseUseCount(std::string_view itemId);
    void RemoveChest(std::string_view itemId);

    void VisitFields(Platform::JsonFields& fields) override { fields("chests", chests_); }

private:
    ChestMap chests_;
};

}  // namespace Tarnwell::Game::Board
