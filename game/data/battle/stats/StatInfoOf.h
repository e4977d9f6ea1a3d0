#pragma once

#include <memory>
#include <type_traits>

#include "game/data/battle/stats/StatInfo.h"

namespace Tarnwell::Game::Managers::Battle {

// The shared rules of the stat classes: Self is the class, Type its kind, Anti (when given) the
// chance kind whose Chance lowers its number. Self's Number() is the number sums grow and
// GetValue gives.
template <class Self, BattleStatType Type, class Anti = void>
class StatInfoOf : public StatInfo {
public:
    static constexpr BattleStatType Kind = Type;

    BattleStatType StatType() const override { return Type; }
    std::shared_ptr<StatInfo> Clone() const override {
        return std::make_shared<Self>(static_cast<const Self&>(*this));
    }
    void AddValue(const StatInfo* other) override {
        if (!other) return;
        // Every anti kind's headline number is its Chance.
        if (dynamic_cast<const Self*>(other)) {
            static_cast<Self&>(*this).Number() += other->GetValue();
        } else if constexpr (!std::is_void_v<Anti>) {
            if (dynamic_cast<const Anti*>(other)) {
                static_cast<Self&>(*this).Number() -= other->GetValue();
            }
        }
    }
    float GetValue() const override { return static_cast<const Self&>(*this).Number(); }
};

}  // namespace Tarnwell::Game::Managers::Battle
