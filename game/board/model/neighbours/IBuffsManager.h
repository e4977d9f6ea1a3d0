#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "game/board/model/neighbours/IBuffAdditionalInfo.h"
#include "game/data/buffs/BaseBuffData.h"

namespace Tarnwell::Game::Board {

using BuffList = std::vector<std::shared_ptr<ZazeZode::Game::BaseBuffData>>;

// What the board asks of the buffs: the buffs of an item kind are in force while an item of
// the kind stands on the board, and board numbers (free spawns, charge periods, damage,
// summoning) are raised by the buffs in force. Buffs are the kind's own objects, so they are
// told apart by identity.
class IBuffsManager {
public:
    virtual ~IBuffsManager() = default;

    // An initial buff is one re-applied at start for an item that was already on the board.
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

}  // namespace Tarnwell::Game::Board
