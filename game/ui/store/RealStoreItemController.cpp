/*
 * Carries a real-money card from its start to the confirmed purchase. InitReal runs the base
 * start, checks the row and wires the buttons; a press only asks the store manager to buy.
 * OnTakeSuccess comes later and plays the reward for the matching product.
 */
#include "game/ui/store/RealStoreItemController.h"

#include <utility>

#include "game/data/rewards/Currency.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

void RealStoreItemController::VisitFields(Platform::FieldVisitor& fields) {
    BaseStoreItemController::VisitFields(fields);
    fields("realButton", realButton);
}

void RealStoreItemController::Init(Params storeItemParams, std::string source,
                                   bool /*combineTitleAndAmount*/) {
    // The caller's flag is ignored and title and amount are joined; a subclass that wants them
    // apart calls InitReal itself.
    InitReal(std::move(storeItemParams), std::move(source), true);
}

void RealStoreItemController::InitReal(Params storeItemParams, std::string source,
                                       bool combineTitleAndAmount) {
    BaseStoreItemController::Init(std::move(storeItemParams), std::move(source),
                                  combineTitleAndAmount);
    auto data = std::dynamic_pointer_cast<ZazeZode::Game::RealShopItemData>(Data());
    // Read after the base start. A row that is not a real-money one hides the card and leaves its
    // buttons unwired.
    if (!data) {
        GetNode().SetActive(false);
        return;
    }
    if (ZazeZode::UI::UIButton* info = infoButton.Get()) {
        ListenTo(info->OnClick(), [this] { OnInfoClick(); });
    }
    if (RealPriceButton* button = realButton.Get()) {
        if (std::shared_ptr<Platform::IObjectResolver> resolver = Resolver()) {
            // The button gets its services before its Init is called.
            button->Inject(*resolver);
        }
        button->Init(data);
        ListenTo(button->OnClick(), [this] { OnTakeClick(true); });
    }
}

void RealStoreItemController::OnTakeClick(bool /*takeReward*/) {
    if (Data()) GetStoreManager().PurchaseShopItem(Data());
}

void RealStoreItemController::OnTakeSuccess(
    const std::shared_ptr<ZazeZode::Modules::Purchasing::IPurchaseItem>& purchaseItem) {
    const auto* data = dynamic_cast<const ZazeZode::Game::RealShopItemData*>(Data().get());
    // The announced purchase may belong to another card, so the product names must match.
    if (data == nullptr || !purchaseItem || purchaseItem->IapName() != data->IapName()) return;
    // Only a currency reward flies to its counter and is counted; other rewards end here.
    if (dynamic_cast<const ZazeZode::Game::Currency*>(data->MainReward().get()) == nullptr) return;
    FlyCurrencies({data->MainReward()}, rewardController.Get());
    CountConfirmed();
}

}  // namespace Tarnwell::Game::UI
