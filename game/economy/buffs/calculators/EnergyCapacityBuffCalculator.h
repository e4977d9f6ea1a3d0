/*
 * Narrows the EnergyCapacityBuffData buffs to those with the energy key of the caller's record.
 * The base casts the record and filters through Selects, so a query with an
 * EnergyIncomeBuffAdditionalInfo gives the value back unchanged.
 */
#pragma once

#include "game/data/buffs/EnergyCapacityBuffData.h"
#include "game/economy/buffs/RecordBuffCalculator.h"
#include "game/economy/buffs/infos/EnergyCapacityBuffAdditionalInfo.h"

namespace Tarnwell::Game::Economy {

// The pool of one energy: the buffs of the record's energy.
class EnergyCapacityBuffCalculator final
    : public RecordBuffCalculator<ZazeZode::Game::EnergyCapacityBuffData,
                                  EnergyCapacityBuffAdditionalInfo> {
    BUNKER_TYPE("Tarnwell.Game.Economy", EnergyCapacityBuffCalculator, "Tarnwell.Game")

protected:
    // The base calls this only after its cast succeeded, so the record is present.
    bool Selects(const ZazeZode::Game::EnergyCapacityBuffData& buff,
                 const EnergyCapacityBuffAdditionalInfo& record) const override {
        return buff.EnergyKey.Equals(record.EnergyKey());
    }
};

}  // namespace Tarnwell::Game::Economy
