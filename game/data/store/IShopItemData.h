#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/economy/IReward.h"
#include "game/data/store/ShopItemType.h"
#include "platform/engine/AssetReference.h"

namespace ZazeZode::Game {

// A row the store shows: sold for an in-game price, for free, for real money or as an offer.
class IShopItemData {
public:
    using RewardPtr = std::shared_ptr<Adapters::Modules::Economy::IReward>;

    virtual ~IShopItemData() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::string& Name() const = 0;
    // None (unset) for rows without an icon of their own.
    virtual const Platform::AssetReference& Icon() const = 0;
    // The main reward first (also when it is none), then the others.
    virtual std::vector<RewardPtr> Rewards() const = 0;
    virtual RewardPtr MainReward() const = 0;
    virtual Game::ShopItemType ShopItemType() const = 0;
};

}  // namespace ZazeZode::Game
