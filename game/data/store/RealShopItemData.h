#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/store/IShopItemData.h"
#include "platform/types/TypeName.h"
#include "services/purchasing/PurchaseItem.h"

namespace ZazeZode::Game {

// A store row sold for real money: a product of the purchasing module and a shop row.
class RealShopItemData : public Modules::Purchasing::PurchaseItem, public IShopItemData {
    BUNKER_TYPE("ZazeZode.Game", RealShopItemData, "ZazeZode.Game")

public:
    const std::string& Id() const override { return PurchaseItem::Id(); }
    const std::string& Name() const override { return PurchaseItem::Name(); }
    const Platform::AssetReference& Icon() const override { return icon_; }
    std::vector<RewardPtr> Rewards() const override {
        std::vector<RewardPtr> rewards{mainReward_};
        rewards.insert(rewards.end(), additionalRewards_.begin(), additionalRewards_.end());
        return rewards;
    }
    RewardPtr MainReward() const override { return mainReward_; }
    Game::ShopItemType ShopItemType() const override { return shopItemType_; }
    const std::vector<RewardPtr>& AdditionalRewards() const { return additionalRewards_; }

    void SetShopItemType(Game::ShopItemType type) { shopItemType_ = type; }
    void SetIcon(Platform::AssetReference icon) { icon_ = std::move(icon); }
    void SetMainReward(RewardPtr reward) { mainReward_ = std::move(reward); }
    void SetAdditionalRewards(std::vector<RewardPtr> rewards) {
        additionalRewards_ = std::move(rewards);
    }

    void VisitFields(Platform::JsonFields& fields) override {
        PurchaseItem::VisitFields(fields);
        fields("ShopItemType", shopItemType_);
        fields("MainReward", mainReward_);
        fields("AdditionalRewards", additionalRewards_);
        fields("Icon", icon_);
    }

private:
    Game::ShopItemType shopItemType_ = Game::ShopItemType::Free;
    RewardPtr mainReward_;
    std::vector<RewardPtr> additionalRewards_;
    Platform::AssetReference icon_;
};

}  // namespace ZazeZode::Game
