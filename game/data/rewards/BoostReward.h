#pragma once

#include <memory>
#include <utility>

#include "core/contracts/economy/IReward.h"
#include "game/data/keys/BoostKey.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Adapters::Modules::Economy {

// A boost, owned for good once granted. The economy contracts own its name, though the game defines
// it.
class BoostReward : public IReward {
    BUNKER_TYPE("ZazeZode.Adapters.Modules.Economy", BoostReward, "ZazeZode.Game")

public:
    BoostReward() = default;
    explicit BoostReward(Game::BoostKey key) : BoostKey(std::move(key)) {}

    Game::BoostKey BoostKey;

    bool IsIdentityEquals(const std::shared_ptr<IEconomyEntity>& other) const override {
        return dynamic_cast<const BoostReward*>(other.get()) != nullptr;
    }
    bool TryToCombine(const std::shared_ptr<IEconomyEntity>& other) override {
        (void)other;
        return false;
    }

    void VisitFields(Platform::JsonFields& fields) { fields("BoostKey", BoostKey); }
};

}  // namespace ZazeZode::Adapters::Modules::Economy
