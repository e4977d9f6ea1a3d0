/*
 * Narrows the SpawnBuffData buffs to those whose enemy list holds the record's enemy, with the
 * cast and the calculation left to the base.
 */
#pragma once

#include <algorithm>

#include "game/data/buffs/SpawnBuffData.h"
#include "game/economy/buffs/RecordBuffCalculator.h"
#include "game/economy/buffs/infos/SpawnBuffAdditionalInfo.h"

namespace Tarnwell::Game::Economy {

// The summoning of one board enemy: the buffs that list the record's enemy.
class SpawnBuffCalculator final
    : public RecordBuffCalculator<ZazeZode::Game::SpawnBuffData, SpawnBuffAdditionalInfo> {
    BUNKER_TYPE("Tarnwell.Game.Economy", SpawnBuffCalculator, "Tarnwell.Game")

protected:
    bool Selects(const ZazeZode::Game::SpawnBuffData& buff,
                 const SpawnBuffAdditionalInfo& record) const override {
        // A match anywhere in the list is enough, so an enemy listed twice still selects the buff
        // once, and an empty list selects nothing.
        return std::any_of(buff.EnemyKeys.begin(), buff.EnemyKeys.end(),
                           [&record](const ZazeZode::Game::EnemyKey& key) {
                               return key.Equals(record.EnemyKey());
                           });
    }
};

}  // namespace Tarnwell::Game::Economy
