#pragma once

#include "game/data/buffs/IncreaseSpawnCountBuffData.h"
#include "game/economy/buffs/RecordBuffCalculator.h"
#include "game/economy/buffs/infos/IncreaseSpawnCountAdditionalInfo.h"

namespace Tarnwell::Game::Economy {

// How many of one board enemy may stand on the board: the buffs of the record's enemy.
class IncreaseSpawnCountBuffCalculator final
    : public RecordBuffCalculator<ZazeZode::Game::IncreaseSpawnCountBuffData,
                                  IncreaseSpawnCountAdditionalInfo> {
    BUNKER_TYPE("Tarnwell.Game.Economy", IncreaseSpawnCountBuffCalculator, "Tarnwell.Game")

protected:
    bool Selects(const ZazeZode::Game::IncreaseSpawnCountBuffData& buff,
                 const IncreaseSpawnCountAdditionalInfo& record) const override {
        return buff.EnemyKey.Equals(record.EnemyKey());
    }
};

}  // namespace Tarnwell::Game::Economy
