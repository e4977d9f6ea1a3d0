#pragma once

#include <memory>

#include "game/data/battle/stats/BaseStatData.h"

namespace Tarnwell::Game::Data::Battle {

// The base of every concrete description: T is the StatInfo class it generates.
template <class T>
class BaseStatDataOf : public BaseStatData {
public:
    Managers::Battle::BattleStatType StatType() const override { return T::Kind; }
    virtual std::shared_ptr<T> GenerateStat(float multiplier) const = 0;
    std::shared_ptr<Managers::Battle::StatInfo> GenerateStatInfo(float multiplier) const override {
        return GenerateStat(multiplier);
    }
};

}  // namespace Tarnwell::Game::Data::Battle
