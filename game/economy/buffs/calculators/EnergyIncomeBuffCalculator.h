/*
 * Narrows the EnergyIncomeBuffData buffs to those with the energy key of the caller's record. The
 * base does the cast and the calculation; this class supplies only the test for one buff.
 */
#pragma once

#include "game/data/buffs/EnergyIncomeBuffData.h"
#include "game/economy/buffs/RecordBuffCalculator.h"
#include "game/economy/buffs/infos/EnergyIncomeBuffAdditionalInfo.h"

namespace Tarnwell::Game::Economy {

// The income of one energy's producers: the buffs of the record's energy.
class EnergyIncomeBuffCalculator final
    : public RecordBuffCalculator<ZazeZode::Game::EnergyIncomeBuffData,
                                  EnergyIncomeBuffAdditionalInfo> {
    BUNKER_TYPE("Tarnwell.Game.Economy", EnergyIncomeBuffCalculator, "Tarnwell.Game")

protected:
    // Runs once the base has a record of the right type; otherwise the value is returned before
    // any buff is tested.
    bool Selects(const ZazeZode::Game::EnergyIncomeBuffData& buff,
                 const EnergyIncomeBuffAdditionalInfo& record) const override {
        return buff.EnergyKey.Equals(record.EnergyKey());
    }
};

}  // namespace Tarnwell::Game::Economy
