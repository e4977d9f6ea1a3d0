#pragma once

#include "game/data/buffs/DamageBuffData.h"
#include "game/economy/buffs/BaseBuffCalculator.h"
#include "game/economy/buffs/infos/DamageBuffAdditionalInfo.h"

namespace Tarnwell::Game::Economy {

// The damage items deal to board enemies: the buffs for any item, and those for the record's
// item kind. Without a fitting record only the buffs for any item apply.
class DamageBuffCalculator final : public BaseBuffCalculator<ZazeZode::Game::DamageBuffData> {
    BUNKER_TYPE("Tarnwell.Game.Economy", DamageBuffCalculator, "Tarnwell.Game")

public:
    float CalculateBuff(float value, const IBuffAdditionalInfo* additionalInfoBuff) const override {
        const auto* record = dynamic_cast<const DamageBuffAdditionalInfo*>(additionalInfoBuff);
        return Apply(value, CachedBuffs(), [record](const ZazeZode::Game::DamageBuffData& buff) {
            return buff.IsAny || (record && buff.ItemId.Equals(record->ItemId()));
        });
    }
};

}  // namespace Tarnwell::Game::Economy
