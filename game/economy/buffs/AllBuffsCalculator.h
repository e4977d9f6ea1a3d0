#pragma once

#include "game/economy/buffs/BaseBuffCalculator.h"

namespace Tarnwell::Game::Economy {

// Every active buff of the type applies; the record is ignored.
template <class T>
class AllBuffsCalculator : public BaseBuffCalculator<T> {
public:
    float CalculateBuff(float value,
                        const IBuffAdditionalInfo* /*additionalInfoBuff*/) const override {
        return BaseBuffCalculator<T>::Apply(value, this->CachedBuffs());
    }
};

}  // namespace Tarnwell::Game::Economy
