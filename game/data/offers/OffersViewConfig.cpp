#include "game/data/offers/OffersViewConfig.h"

#include "platform/log/Log.h"

namespace ZazeZode::Game {

const OfferViewData* OffersViewConfig::GetOfferView(std::string_view offerId) const {
    for (const OfferViewData& view : OfferViews) {
        if (view.Key.Equals(offerId)) return &view;
    }
    Platform::Log::Error(Platform::LogTag("OffersViewConfig") + "No view for the offer " +
                         std::string(offerId));
    return nullptr;
}

}  // namespace ZazeZode::Game
