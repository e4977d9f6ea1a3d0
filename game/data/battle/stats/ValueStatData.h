#pragma once

#include <memory>

#include "game/data/battle/stats/BaseStatDataOf.h"

namespace Tarnwell::Game::Data::Battle {

// A description whose stat is BaseValue times the multiplier.
template <class Info>
class ValueStatData : public BaseStatDataOf<Info> {
public:
    float BaseValue = 0.0f;

    std::shared_ptr<Info> GenerateStat(float multiplier) const override {
        return std::make_shared<Info>(BaseValue * multiplier);
    }

    void VisitFields(Platform::JsonFields& fields) override { fields("BaseValue", BaseValue); }
};

}  // namespace Tarnwell::Game::Data::Battle
