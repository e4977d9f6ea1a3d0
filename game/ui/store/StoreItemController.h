#pragma once

#include <memory>
#include <string>

#include "core/contracts/economy/IPricesManager.h"
#include "game/data/store/StoreShopItemData.h"
#include "game/ui/prices/PriceButton.h"
#include "game/ui/prices/ProButton.h"
#include "game/ui/store/BaseStoreItemController.h"
#include "game/ui/store/StoreItemParams.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI {

// A card of a free, soft-currency or subscription-chest item: the button of its kind (free,
// price or Pro), the available look until taken and the locked look after. An item that gives
// board items is neither paid for nor taken while the board has no empty slot: the board warns.
class StoreItemController : public BaseStoreItemController {
    BUNKER_TYPE("Tarnwell.Game.UI", StoreItemController, "Tarnwell")

public:
    Platform::ComponentRef<PriceButton> priceButton;
    Platform::ComponentRef<ProButton> proButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> freeButton;
    Platform::NodeRef availableState;
    Platform::NodeRef lockState;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(Params storeItemParams, std::string source, bool combineTitleAndAmount) override;
    void OnTakeClick(bool takeReward) override;
    void OnInfoClick() override;
    // Shows the button of the item's kind, hides the others.
    void GetButton(const ZazeZode::Game::StoreShopItemData& data);
    void UpdateView();

protected:
    // True when the main reward gives board items and the board has no empty slot; the board
    // is told to warn.
    bool IsBoardFullForReward();

private:
    Platform::Task<> PayAndTake(std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPrice> price,
                                std::string source);

    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPricesManager> pricesManager_;
    bool paying_ = false;
};

}  // namespace Tarnwell::Game::UI
