#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/offers/IOfferTrigger.h"
#include "game/data/store/IShopItemData.h"
#include "platform/types/TypeName.h"
#include "services/purchasing/PurchaseItem.h"

namespace ZazeZode::Game {

// A time-limited product: active for Duration seconds once all its triggers have fired, back
// after RepeatCooldown seconds when it repeats. Its main reward is the first of OfferRewards
// (none when the list is empty; the offers config leaves such offers out).
class OfferShopItemData : public Modules::Purchasing::PurchaseItem, public IShopItemData {
    BUNKER_TYPE("ZazeZode.Game", OfferShopItemData, "ZazeZode.Game")

public:
    int Duration = 0;
    bool IsRepeat = false;
    int RepeatCooldown = 0;
    std::vector<std::shared_ptr<IOfferTrigger>> Triggers;
    std::vector<RewardPtr> OfferRewards;

    const std::string& Id() const override { return PurchaseItem::Id(); }
    const std::string& Name() const override { return PurchaseItem::Name(); }
    const Platform::AssetReference& Icon() const override {
        static const Platform::AssetReference none;
        return none;
    }
    std::vector<RewardPtr> Rewards() const override { return OfferRewards; }
    RewardPtr MainReward() const override {
        return OfferRewards.empty() ? nullptr : OfferRewards.front();
    }
    Game::ShopItemType ShopItemType() const override { return Game::ShopItemType::Offer; }

    void VisitFields(Platform::JsonFields& fields) override {
        PurchaseItem::VisitFields(fields);
        fields("Duration", Duration);
        fields("IsRepeat", IsRepeat);
        fields("RepeatCooldown", RepeatCooldown);
        fields("Triggers", Triggers);
        fields("OfferRewards", OfferRewards);
    }
};

}  // namespace ZazeZode::Game
