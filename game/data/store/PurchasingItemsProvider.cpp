#include "game/data/store/PurchasingItemsProvider.h"

#include <utility>

namespace ZazeZode::Game {

PurchasingItemsProvider::PurchasingItemsProvider(
    std::vector<std::shared_ptr<IRealBuyConfig>> realBuyConfigs,
    std::shared_ptr<OffersConfig> offers)
    : realBuyConfigs_(std::move(realBuyConfigs)), offers_(std::move(offers)) {}

PurchasingItemsProvider::PurchasingItemsProvider(Platform::IObjectResolver& resolver)
    : PurchasingItemsProvider(resolver.ResolveAll<IRealBuyConfig>(),
                              resolver.ResolveOptional<OffersConfig>()) {}

std::optional<std::vector<std::shared_ptr<Modules::Purchasing::IPurchaseItem>>>
PurchasingItemsProvider::GetPurchaseItems() const {
    std::vector<std::shared_ptr<Modules::Purchasing::IPurchaseItem>> items;
    for (const std::shared_ptr<IRealBuyConfig>& config : realBuyConfigs_) {
        for (const std::shared_ptr<Modules::Purchasing::PurchaseItem>& item : config->ShopItems()) {
            items.push_back(item);
        }
    }
    if (offers_)
        items.insert(items.end(), offers_->ValidOffers().begin(), offers_->ValidOffers().end());
    return items;
}

}  // namespace ZazeZode::Game
