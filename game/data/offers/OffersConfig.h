#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "core/configs/RowIndex.h"
#include "core/keys/KeyGenerateData.h"
#include "game/data/offers/OfferShopItemData.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The offers, as purchasable rows. Init reports and leaves out an offer without rewards, so
// that nothing asks such an offer for its main reward.
class OffersConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", OffersConfig, "ZazeZode.Game")

public:
    OffersConfig() : BaseConfig("OffersConfig") {}

    std::vector<std::shared_ptr<OfferShopItemData>> Offers;
    std::string KeysClassName = "OffersKeys";

    std::string ConfigGroup() const override { return "Offers"; }

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    // The offers that can be sold, in list order: the products the purchasing module lists.
    const std::vector<std::shared_ptr<OfferShopItemData>>& ValidOffers() const {
        return validOffers_;
    }
    // The first sellable offer with the id: Find quietly, Get logging when there is none.
    std::shared_ptr<OfferShopItemData> Find(std::string_view id) const { return valid_.Find(id); }
    std::shared_ptr<OfferShopItemData> Get(std::string_view id) const { return valid_.Get(id); }
    std::shared_ptr<OfferShopItemData> GetOffer(std::string_view id) const { return Get(id); }

    // Constants named by each offer's Name.
    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("Offers", Offers);
        fields("KeysClassName", KeysClassName);
    }

private:
    std::vector<std::shared_ptr<OfferShopItemData>> validOffers_;
    Core::RowIndex<OfferShopItemData> valid_{"OffersConfig", "Offer with id "};
};

}  // namespace ZazeZode::Game
