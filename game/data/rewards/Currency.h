#pragma once

#include <string>
#include <utility>

#include "core/keys/CurrencyKey.h"
#include "game/data/rewards/RewardRecord.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// An amount of one currency: a price to pay or a reward to grant.
class Currency : public RewardRecord, public Economy::IPrice, public Economy::IReward {
    BUNKER_TYPE("ZazeZode.Game", Currency, "ZazeZode.Game")

public:
    Currency() = default;
    Currency(Core::CurrencyKey key, double amount) : CurrencyKey(std::move(key)), Amount(amount) {}

    Core::CurrencyKey CurrencyKey;
    double Amount = 0;

    bool IsIdentityEquals(const std::shared_ptr<Economy::IEconomyEntity>& other) const override {
        return IsKind<Currency>(other);
    }
    std::string ToString() const override {
        return "Currency " + CurrencyKey.ToString() + " " + std::to_string(Amount);
    }

    void VisitFields(Platform::JsonFields& fields) {
        fields("CurrencyKey", CurrencyKey);
        fields("Amount", Amount);
    }
};

}  // namespace ZazeZode::Game
