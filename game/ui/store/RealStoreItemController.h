#pragma once

#include <memory>
#include <string>

#include "game/data/store/RealShopItemData.h"
#include "game/ui/prices/RealPriceButton.h"
#include "game/ui/store/BaseStoreItemController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// A card of an item bought with real money: the store's price on its button, a press buys it
// through the store manager, which grants it once the app store confirms.
class RealStoreItemController : public BaseStoreItemController {
    BUNKER_TYPE("Tarnwell.Game.UI", RealStoreItemController, "Tarnwell")

public:
    Platform::ComponentRef<RealPriceButton> realButton;

    void VisitFields(Platform::FieldVisitor& fields) override;

    void Init(Params storeItemParams, std::string source, bool combineTitleAndAmount) override;
    void OnTakeClick(bool takeReward) override;
    void OnInfoClick() override {}
    void OnTakeSuccess(
        const std::shared_ptr<ZazeZode::Modules::Purchasing::IPurchaseItem>& purchaseItem) override;

    // Purchases announced for this card's product while the store was shown.
    int ConfirmedPurchases() const { return confirmedPurchases_; }

protected:
    // The real-money start with the reward's title and amount joined or apart.
    void InitReal(Params storeItemParams, std::string source, bool combineTitleAndAmount);
    void CountConfirmed() { ++confirmedPurchases_; }

private:
    int confirmedPurchases_ = 0;
};

}  // namespace Tarnwell::Game::UI
