#pragma once

#include <memory>
#include <string>

#include "core/contracts/economy/IPrice.h"
#include "core/contracts/economy/IReward.h"
#include "game/data/GuidText.h"
#include "game/data/keys/OpenConditionKey.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// One offer of a merchant slot: what the player gets for what price, and its weight in the
// slot's draw.
struct MerchantRewardData {
    std::string Id = GuidText::New();
    std::string Name;
    std::shared_ptr<Adapters::Modules::Economy::IReward> Reward;
    std::shared_ptr<Adapters::Modules::Economy::IPrice> Price;
    Game::OpenConditionKey OpenConditionKey;
    int Weight = 0;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Id", Id);
        fields("Name", Name);
        fields("Reward", Reward);
        fields("Price", Price);
        fields("OpenConditionKey", OpenConditionKey);
        fields("Weight", Weight);
    }
};

}  // namespace ZazeZode::Game
