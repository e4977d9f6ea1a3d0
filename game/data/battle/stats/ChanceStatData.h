#pragma once

#include <memory>

#include "game/data/battle/stats/BaseStatDataOf.h"

namespace Tarnwell::Game::Data::Battle {

// A description whose stat is BaseChance times the multiplier.
template <class Info>
class ChanceStatData : public BaseStatDataOf<Info> {
public:
    float BaseChance = 0.0f;

    std::shared_ptr<Info> GenerateStat(float multiplier) const override {
        return std::make_shared<Info>(BaseChance * multiplier);
    }

    void VisitFields(Platform::JsonFields& fields) override { fields("BaseChance", BaseChance); }
};

}  // namespace Tarnwell::Game::Data::Battle
