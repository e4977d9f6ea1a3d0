#pragma once

#include <memory>
#include <utility>

#include "core/contracts/economy/IReward.h"
#include "game/data/keys/SubscriptionKey.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Adapters::Modules::Economy {

// Starts the subscription it names. The economy contracts own its name, though the game defines it.
class SubscriptionReward : public IReward {
    BUNKER_TYPE("ZazeZode.Adapters.Modules.Economy", SubscriptionReward, "ZazeZode.Game")

public:
    SubscriptionReward() = default;
    explicit SubscriptionReward(Game::SubscriptionKey key) : SubscriptionKey(std::move(key)) {}

    Game::SubscriptionKey SubscriptionKey;

    bool IsIdentityEquals(const std::shared_ptr<IEconomyEntity>& other) const override {
        return dynamic_cast<const SubscriptionReward*>(other.get()) != nullptr;
    }
    bool TryToCombine(const std::shared_ptr<IEconomyEntity>& other) override {
        (void)other;
        return false;
    }

    void VisitFields(Platform::JsonFields& fields) { fields("SubscriptionKey", SubscriptionKey); }
};

}  // namespace ZazeZode::Adapters::Modules::Economy
