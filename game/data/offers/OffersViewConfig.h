#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "core/configs/RowIndex.h"
#include "game/data/offers/OfferViewData.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Which views show each offer.
class OffersViewConfig : public Core::BaseConfig {
    BUNKER_TYPE("ZazeZode.Game", OffersViewConfig, "ZazeZode.Game")

public:
    OffersViewConfig() : BaseConfig("OffersViewConfig") {}

    std::vector<OfferViewData> OfferViews;

    std::string ConfigGroup() const override { return "Offers"; }

    Platform::Task<Common::Utils::AsyncResult<>> Init() override;

    // The first view row of the offer: Find quietly, Get logging an offer without views.
    const OfferViewData* Find(std::string_view offerId) const { return views_.Find(offerId); }
    const OfferViewData* Get(std::string_view offerId) const { return views_.Get(offerId); }
    const OfferViewData* GetOfferView(std::string_view offerId) const { return Get(offerId); }

    void VisitFields(Platform::JsonFields& fields) override { fields("OfferViews", OfferViews); }

private:
    Core::RowIndex<const OfferViewData, const OfferViewData*> views_{"OffersViewConfig",
                                                                     "No view for the offer ", ""};
};

}  // namespace ZazeZode::Game
