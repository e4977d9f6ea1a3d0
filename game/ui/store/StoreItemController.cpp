/*
 * Drives a store card from setup to the taken reward. Init wires the buttons, then shows the one
 * that fits the item. A price press goes through PayAndTake, which pays first and then joins the
 * path of the free and Pro buttons in OnTakeClick. That hands the entry to the store manager and
 * redraws the card. The saved entry's Received flag is the shared state: it blocks paying and
 * taking, and picks the look.
 */
#include "game/ui/store/StoreItemController.h"

#include <utility>
#include <vector>

#include "game/data/rewards/ItemReward.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Game::ShopItemType;
using ZazeZode::Game::StoreShopItemData;

void StoreItemController::VisitFields(Platform::FieldVisitor& fields) {
    BaseStoreItemController::VisitFields(fields);
    fields("priceButton", priceButton)("proButton", proButton)("freeButton", freeButton);
    fields("availableState", availableState)("lockState", lockState);
}

void StoreItemController::Inject(Platform::IObjectResolver& resolver) {
    BaseStoreItemController::Inject(resolver);
    pricesManager_ = resolver.Resolve<ZazeZode::Adapters::Modules::Economy::IPricesManager>();
}

void StoreItemController::Init(Params storeItemParams, std::string source,
                               bool /*combineTitleAndAmount*/) {
    // The source is copied here, not moved, because the price button's source is built from it
    // further down.
    BaseStoreItemController::Init(std::move(storeItemParams), source, false);
    std::shared_ptr<Platform::IObjectResolver> resolver = Resolver();
    PriceButton* price = priceButton.Get();
    ProButton* pro = proButton.Get();
    // The nested buttons get their services here, before their own Init calls below. With no
    // resolver the card is still set up, but its buttons are not injected.
    if (resolver) {
        if (price) price->Inject(*resolver);
        if (pro) pro->Inject(*resolver);
    }
    auto data = std::dynamic_pointer_cast<StoreShopItemData>(Data());
    // A card whose data is not a store shop item hides itself and wires no button.
    if (!data) {
        GetNode().SetActive(false);
        return;
    }
    if (data->Price && price) {
        // The button only reports the press: the card pays, once it knows the reward has room.
        Platform::Forget(price->Init(PriceButton::Prices{data->Price}, source + "_" + data->Name(),
                                     false, 0.0F));
        // The handler keeps its own copy of the price pointer and of the full source, for example
        // "storage_" followed by the item's name when the source is "storage".
        ListenTo(price->OnClick(),
                 [this, priceValue = data->Price, source = source + "_" + data->Name()] {
                     Platform::Forget(PayAndTake(priceValue, source));
                 });
    }
    if (ZazeZode::UI::UIButton* info = infoButton.Get()) {
        ListenTo(info->OnClick(), [this] { OnInfoClick(); });
    }
    if (ZazeZode::UI::UIButton* free = freeButton.Get()) {
        ListenTo(free->OnClick(), [this] { OnTakeClick(true); });
    }
    // The Pro button is started only for a card made from a saved store entry; with other
    // parameters its success press is not listened to.
    if (pro && dynamic_cast<const StoreItemParams*>(ItemParams().get()) != nullptr) {
        Platform::Forget(pro->Init());
        ListenTo(pro->OnSuccessClick(), [this] { OnTakeClick(true); });
    }
    // The button must be chosen before the view is updated: UpdateView refreshes the Pro button
    // only if its node is active, and GetButton decides that.
    GetButton(*data);
    UpdateView();
}

Platform::Task<> StoreItemController::PayAndTake(
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPrice> price, std::string source) {
    // Holds the card alive until the payment has finished, since members are touched after the
    // wait.
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    // A second press during a running payment, or a press on a received item, ends here. The board
    // check follows before any money is spent, and the affordability check comes last.
    if (paying_ || (SaveData() && SaveData()->Received)) co_return;
    if (IsBoardFullForReward()) co_return;
    if (!pricesManager_->CheckCanPayPrice(price)) co_return;
    paying_ = true;
    Platform::Task<bool> pay = pricesManager_->PayPrice(std::move(price), std::move(source));
    const bool paid = co_await std::move(pay);
    paying_ = false;
    // The node may have been destroyed during the payment even though the object is still held, so
    // the take step is skipped then.
    if (paid && !IsDestroyed()) OnTakeClick(true);
}

// Not a plain query: a true result has already triggered the board's warning, so call it only in
// answer to a press. Rewards other than board items, and a card without a slots manager, count as
// having room.
bool StoreItemController::IsBoardFullForReward() {
    if (!Data() ||
        dynamic_cast<const ZazeZode::Game::ItemReward*>(Data()->MainReward().get()) == nullptr) {
        return false;
    }
    Board::SlotsManager* slots = GetSlotsManager();
    if (slots == nullptr || slots->IsHaveEmptySlot()) return false;
    slots->NotEmptySlots();
    return true;
}

void StoreItemController::GetButton(const StoreShopItemData& data) {
    const ShopItemType type = data.ShopItemType();
    const bool priced = data.Price != nullptr;
    // A Buy item without a price falls back to the free button. A Free item shows the free button
    // even if it has a price. A type other than Free, Buy and Pro shows none of the three.
    const bool showFree = type == ShopItemType::Free || (type == ShopItemType::Buy && !priced);
    const bool showPrice = type == ShopItemType::Buy && priced;
    const bool showPro = type == ShopItemType::Pro;
    if (ZazeZode::UI::UIButton* free = freeButton.Get()) free->GetNode().SetActive(showFree);
    if (PriceButton* price = priceButton.Get()) price->GetNode().SetActive(showPrice);
    if (ProButton* pro = proButton.Get()) pro->GetNode().SetActive(showPro);
}

void StoreItemController::UpdateView() {
    const bool received = SaveData() && SaveData()->Received;
    if (Platform::Node* node = availableState.Get()) node->SetActive(!received);
    if (Platform::Node* node = lockState.Get()) node->SetActive(received);
    if (ProButton* pro = proButton.Get()) {
        if (pro->GetNode().ActiveSelf()) pro->UpdateView();
    }
}

// Takes the item if its entry exists, is not yet received and its reward fits. The view is redrawn
// after the store manager's call, so that it reads the entry's state from after the receipt.
void StoreItemController::OnTakeClick(bool takeReward) {
    // A taken once-a-day item waits for the refresh, whatever press still reaches it.
    if (!SaveData() || SaveData()->Received) return;
    if (IsBoardFullForReward()) return;
    GetStoreManager().ReceiveItem(SaveData()->Id, takeReward);
    UpdateView();
}

void StoreItemController::OnInfoClick() {
    if (!Data()) return;
    // The chain info opens only for a main reward that is a board item; for other rewards the
    // press does nothing.
    const auto* item = dynamic_cast<const ZazeZode::Game::ItemReward*>(Data()->MainReward().get());
    if (item == nullptr) return;
    if (Board::ItemsInfoRouter* router = GetItemsInfoRouter()) {
        router->ShowChainInfo(item->MergeItemKey);
    }
}

}  // namespace Tarnwell::Game::UI
