#pragma once

#include <memory>

#include "game/data/battle/stats/StatInfo.h"

namespace Tarnwell::Game::Data::Battle {

// A description with a plain base value (health and damage): callers test a BaseStatData
// for it and skip the descriptions that lack it.
class IStatWithValue {
public:
    virtual ~IStatWithValue() = default;

    // The description's Value.
    virtual float GetValue() const = 0;
    // The kind's stat built from this number instead of the base value.
    virtual std::shared_ptr<Managers::Battle::StatInfo> GenerateStatWithValue(
        float value) const = 0;
};

}  // namespace Tarnwell::Game::Data::Battle
