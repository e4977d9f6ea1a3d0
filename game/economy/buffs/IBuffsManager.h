#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "game/data/buffs/BaseBuffData.h"
#include "game/economy/buffs/IBuffAdditionalInfo.h"

namespace Tarnwell::Game::Economy {

using BuffList = std::vector<std::shared_ptr<ZazeZode::Game::BaseBuffData>>;

// What buff sources ask of the buffs: a source's buffs are in force while it holds (an item of
// the kind stands on the board, a piece is worn). Buffs are the source's own objects, so they
// are told apart by identity.
class IBuffsManager {
public:
    virtual ~IBuffsManager() = default;

    // An initial buff is one re-applied at start for a source restored from the save.
    virtual void AddBuffs(const BuffList& buffs, bool isInitBuff = false) = 0;
    virtual void RemoveBuffs(const BuffList& buffs) = 0;
    // The value raised by the buffs in force of the buff-data class; the record, if any,
    // narrows them to one target. Callers truncate the result as their rules say.
    virtual float CalculateBuff(std::type_index buffType, float value,
                                const IBuffAdditionalInfo* additionalInfo = nullptr) const = 0;

    template <class TBuff>
    float CalculateBuff(float value, const IBuffAdditionalInfo* additionalInfo = nullptr) const {
        return CalculateBuff(std::type_index(typeid(TBuff)), value, additionalInfo);
    }
};

}  // namespace Tarnwell::Game::Economy
