#include "game/data/offers/OffersConfig.h"

#include "core/keys/KeyGenerateUtils.h"
#include "game/data/KeyTableValues.h"
#include "game/data/keys/OfferKey.h"
#include "platform/log/Log.h"

namespace ZazeZode::Game {

namespace {
const std::string& Tag() {
    static const std::string tag = Platform::LogTag("OffersConfig");
    return tag;
}
}  // namespace

Platform::Task<Common::Utils::AsyncResult<>> OffersConfig::Init() {
    validOffers_.clear();
    valid_.Clear();
    for (std::size_t index = 0; index < Offers.size(); ++index) {
        const std::shared_ptr<OfferShopItemData>& offer = Offers[index];
        if (!offer) {
            Platform::Log::Error(Tag() + "Offers[" + std::to_string(index) + "] is empty");
        } else if (!offer->MainReward()) {
            Platform::Log::Error(Tag() + "The offer " + offer->Name() + " (" + offer->Id() +
                                 ") has no rewards and is left out");
        } else {
            validOffers_.push_back(offer);
            valid_.TryAdd(offer->Id(), offer);
        }
    }
    co_return co_await BaseConfig::Init();
}

Core::KeyGenerateData OffersConfig::GetKeyGenerateData() const {
    return Core::KeyGenerateData::For<OfferKey>(
        [this] {
            KeyTableValues values;
            for (const std::shared_ptr<OfferShopItemData>& offer : Offers) {
                if (offer) values.Add(offer->Name(), offer->Id());
            }
            return values.Take();
        },
        KeysClassName);
}

void OffersConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::Game
