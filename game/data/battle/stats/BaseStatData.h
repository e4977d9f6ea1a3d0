#pragma once

#include <memory>
#include <string>

#include "game/data/battle/stats/StatInfo.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Data::Battle {

// The design data of one stat kind: generates that kind's StatInfo for a multiplier. Lists
// of descriptions keep each element's class in "$type".
class BaseStatData {
public:
    virtual ~BaseStatData() = default;

    // The kind's label in the design tools.
    virtual std::string Title() const = 0;
    virtual Managers::Battle::BattleStatType StatType() const = 0;
    virtual std::shared_ptr<Managers::Battle::StatInfo> GenerateStatInfo(
        float multiplier) const = 0;

    virtual void VisitFields(Platform::JsonFields& fields) = 0;
};

}  // namespace Tarnwell::Game::Data::Battle
