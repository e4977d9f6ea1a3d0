#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/store/IShopItemData.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// A store row sold for an in-game price or free.
class ShopItemData : public IShopItemData {
    BUNKER_TYPE("ZazeZode.Game", ShopItemData, "ZazeZode.Game")

public:
    const std::string& Id() const override { return id_; }
    const std::string& Name() const override { return name_; }
    const Platform::AssetReference& Icon() const override { return icon_; }
    std::vector<RewardPtr> Rewards() const override {
        std::vector<RewardPtr> rewards{mainReward_};
        rewards.insert(rewards.end(), additionalRewards_.begin(), additionalRewards_.end());
        return rewards;
    }
    RewardPtr MainReward() const override { return mainReward_; }
    Game::ShopItemType ShopItemType() const override { return shopItemType_; }
    const std::vector<RewardPtr>& AdditionalRewards() const { return additionalRewards_; }

    void SetId(std::string id) { id_ = std::move(id); }
    void SetName(std::string name) { name_ = std::move(name); }
    void SetShopItemType(Game::ShopItemType type) { shopItemType_ = type; }
    void SetIcon(Platform::AssetReference icon) { icon_ = std::move(icon); }
    void SetMainReward(RewardPtr reward) { mainReward_ = std::move(reward); }
    void SetAdditionalRewards(std::vector<RewardPtr> rewards) {
        additionalRewards_ = std::move(rewards);
    }

    virtual void VisitFields(Platform::JsonFields& fields) {
        fields("Id", id_);
        fields("Name", name_);
        fields("ShopItemType", shopItemType_);
        fields("Icon", icon_);
        fields("MainReward", mainReward_);
        fields("AdditionalRewards", additionalRewards_);
    }

private:
    std::string id_;
    std::string name_;
    Game::ShopItemType shopItemType_ = Game::ShopItemType::Free;
    Platform::AssetReference icon_;
    RewardPtr mainReward_;
    std::vector<RewardPtr> additionalRewards_;
};

}  // namespace ZazeZode::Game
