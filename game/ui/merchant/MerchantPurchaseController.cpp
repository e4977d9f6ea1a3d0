/*
 * Binds one merchant slot to its reward, price and info button. Init finds the merchant's saved
 * record by the item's DataId, reads which reward the slot was saved with, and looks that up in
 * the slot's pool. The reward found is kept, because the payment and info handlers use it later.
 * Both subscriptions go into the caller's collection, so the caller decides when they end.
 */
#include "game/ui/merchant/MerchantPurchaseController.h"

#include "game/board/model/progress/MerchantItemSaveData.h"
#include "game/data/rewards/ItemReward.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI {

void MerchantPurchaseController::VisitFields(Platform::FieldVisitor& fields) {
    fields("rewardController", rewardController)("priceButton", priceButton);
    fields("infoButton", infoButton);
}

void MerchantPurchaseController::Inject(Platform::IObjectResolver& resolver) {
    progressItemsManager_ = resolver.ResolveOptional<Board::ProgressItemsManager>();
    itemsInfoRouter_ = resolver.ResolveOptional<Board::ItemsInfoRouter>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
}

void MerchantPurchaseController::Init(const Board::ItemSaveData& item,
                                      const ZazeZode::Game::MerchantSlotData& slot,
                                      Platform::CompositeDisposable& disp) {
    itemSaveData_ = item;
    // Cleared before the lookups, so that an early return below leaves no reward from a previous
    // Init for OnInfoClicked to show.
    reward_ = nullptr;
    auto merchant = progressItemsManager_ ? std::dynamic_pointer_cast<Board::MerchantItemSaveData>(
                                                progressItemsManager_->GetItem(item.DataId))
                                          : nullptr;
    if (!merchant) return;
    // The saved Slots map a slot's id to a reward's id. If the pool holds three rows and the saved
    // id is that of the second, the second row's reward and price are shown.
    auto offered = merchant->Slots.find(slot.Id);
    if (offered == merchant->Slots.end()) return;
    const ZazeZode::Game::MerchantRewardData* row = nullptr;
    for (const auto& each : slot.ItemsPool) {
        if (each.Id == offered->second) {
            row = &each;
            break;
        }
    }
    if (row == nullptr) return;
    reward_ = row->Reward;
    if (PriceButton* price = priceButton.Get()) {
        Platform::Forget(price->Init(PriceButton::Prices{row->Price}, Source, true, 0.0F));
        disp.Add(price->OnSuccessPay().Subscribe([this] { SuccessPurchase(); }));
    }
    if (RewardController* view = rewardController.Get(); view && reward_) {
        Platform::Forget(view->InitByReward(reward_, false));
    }
    if (ZazeZode::UI::UIButton* button = infoButton.Get()) {
        disp.Add(button->OnClick().Subscribe([this] { OnInfoClicked(); }));
    }
}

void MerchantPurchaseController::SuccessPurchase() {
    // Runs only after the price button reports a successful payment, and hands over the item and
    // reward stored by Init.
    if (progressItemsManager_) progressItemsManager_->TakeRewardItem(itemSaveData_, reward_);
    if (screenSystem_) {
        if (auto current = screenSystem_->CurrentScreen()) {
            Platform::Forget(screenSystem_->CloseScreen(std::move(current), true));
        }
    }
}

void MerchantPurchaseController::OnInfoClicked() {
    // Only an ItemReward carries a merge item key, so for other rewards, or none, the click does
    // nothing.
    if (auto item = std::dynamic_pointer_cast<ZazeZode::Game::ItemReward>(reward_);
        item && itemsInfoRouter_) {
        itemsInfoRouter_->ShowChainInfo(item->MergeItemKey);
    }
}

}  // namespace Tarnwell::Game::UI
