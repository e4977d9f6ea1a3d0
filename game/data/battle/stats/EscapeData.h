/*
 * Binds the shared chance description to EscapeStatInfo and labels it; with BaseChance left at its
 * default of 0, any finite multiplier generates a zero chance.
 */
#pragma once

#include <string>

#include "game/data/battle/stats/ChanceStatData.h"
#include "game/data/battle/stats/EscapeStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Generates a EscapeStatInfo.
class EscapeData final : public ChanceStatData<Managers::Battle::EscapeStatInfo> {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", EscapeData, "Tarnwell.Runtime")

public:
    std::string Title() const override { return "Уклонение"; }
};

}  // namespace Tarnwell::Game::Data::Battle
