#pragma once

#include <memory>
#include <typeindex>

#include "game/data/buffs/BaseBuffData.h"
#include "game/economy/buffs/IBuffAdditionalInfo.h"

namespace Tarnwell::Game::Economy {

// The active buffs of one buff-data type and how they change a value.
class IBuffCalculator {
public:
    virtual ~IBuffCalculator() = default;

    // Only the calculator's own type: a subclass does not match.
    virtual bool IsCompatible(std::type_index buffType) const = 0;
    virtual void AddBuff(const std::shared_ptr<ZazeZode::Game::BaseBuffData>& buff) = 0;
    // Drops one copy of that very buff object, if active.
    virtual void RemoveBuff(const std::shared_ptr<ZazeZode::Game::BaseBuffData>& buff) = 0;
    // The value changed by the buffs the record selects; the record may be none.
    virtual float CalculateBuff(float value,
                                const IBuffAdditionalInfo* additionalInfoBuff) const = 0;
};

}  // namespace Tarnwell::Game::Economy
