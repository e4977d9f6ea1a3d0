#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/configs/BaseConfig.h"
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

    // The first view row of the offer; none, logged, when the offer has no views.
    const OfferViewData* GetOfferView(std::string_view offerId) const;

    void VisitFields(Platform::JsonFields& fields) override { fields("OfferViews", OfferViews); }
};

}  // namespace ZazeZode::Game
