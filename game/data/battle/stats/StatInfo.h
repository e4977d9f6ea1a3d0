#pragma once

#include <memory>
#include <vector>

#include "game/data/battle/stats/BattleStatType.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Managers::Battle {

// The numbers of one stat kind on an item, in a total or on a fighter. Plain mutable values
// owned by the list that holds them: totals and fighters work on clones, so an item's own
// objects never change after generation. Saved only as list elements tagged with "$type".
class StatInfo {
public:
    virtual ~StatInfo() = default;

    virtual BattleStatType StatType() const = 0;
    // A new object of the same class with the same numbers.
    virtual std::shared_ptr<StatInfo> Clone() const = 0;
    // Grows by the other's number when it is of this class, shrinks by its Chance when it is
    // this kind's anti class (without a lower bound); any other object changes nothing.
    virtual void AddValue(const StatInfo* other) = 0;
    // The headline number: Value, or Chance for the chance kinds and crit.
    virtual float GetValue() const = 0;

    virtual void VisitFields(Platform::JsonFields& fields) = 0;
};

using StatInfoList = std::vector<std::shared_ptr<StatInfo>>;

}  // namespace Tarnwell::Game::Managers::Battle
