#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "game/data/offers/OffersConfig.h"
#include "game/data/store/IRealBuyConfig.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"
#include "services/purchasing/IPurchasingItemsProvider.h"

namespace ZazeZode::Game {

// The game's products for the purchasing module: the real-money rows of every real-buy config,
// then every offer that can be sold. Asked once the configs are loaded.
class PurchasingItemsProvider : public Modules::Purchasing::IPurchasingItemsProvider {
    BUNKER_TYPE("ZazeZode.Game", PurchasingItemsProvider, "ZazeZode.Game")

public:
    PurchasingItemsProvider(std::vector<std::shared_ptr<IRealBuyConfig>> realBuyConfigs,
                            std::shared_ptr<OffersConfig> offers);
    // Every registered real-buy config and the offers config, when registered.
    explicit PurchasingItemsProvider(Platform::IObjectResolver& resolver);

    std::optional<std::vector<std::shared_ptr<Modules::Purchasing::IPurchaseItem>>>
    GetPurchaseItems() const override;

private:
    std::vector<std::shared_ptr<IRealBuyConfig>> realBuyConfigs_;
    std::shared_ptr<OffersConfig> offers_;
};

}  // namespace ZazeZode::Game
