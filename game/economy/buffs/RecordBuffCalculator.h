#pragma once

#include "game/economy/buffs/BaseBuffCalculator.h"

namespace Tarnwell::Game::Economy {

// The buffs that a record of the type TInfo selects; a missing record, or one of another
// type, leaves the value unchanged.
template <class T, class TInfo>
class RecordBuffCalculator : public BaseBuffCalculator<T> {
public:
    float CalculateBuff(float value, const IBuffAdditionalInfo* additionalInfoBuff) const override {
        const auto* record = dynamic_cast<const TInfo*>(additionalInfoBuff);
        if (!record) return value;
        return BaseBuffCalculator<T>::Apply(
            value, this->CachedBuffs(),
            [this, record](const T& buff) { return Selects(buff, *record); });
    }

protected:
    virtual bool Selects(const T& buff, const TInfo& record) const = 0;
};

}  // namespace Tarnwell::Game::Economy
