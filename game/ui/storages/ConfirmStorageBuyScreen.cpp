/*
 * Shows what the next level of a storage brings and buys it from the store. Show awaits the base
 * screen, then fills the picture, description, slot counts and price from Params(). A successful
 * payment on the price button leads to Buy, which hands the shop item to StoreManager and closes
 * the screen; the close button just closes it. The services are optional, and Show skips or blanks
 * what it cannot look up.
 */
#include "game/ui/storages/ConfirmStorageBuyScreen.h"

#include <string>
#include <utility>

#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

void ConfirmStorageBuyScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields.Required("priceButton", priceButton);
    fields.Required("closeButton", closeButton);
    fields("viewController", viewController)("descriptionText", descriptionText);
    fields("slotsCountText", slotsCountText)("nextSlotsCountText", nextSlotsCountText);
}

void ConfirmStorageBuyScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    storagesManager_ = resolver.ResolveOptional<Board::StoragesManager>();
    storeManager_ = resolver.ResolveOptional<Economy::StoreManager>();
    itemStorageService_ = resolver.ResolveOptional<Board::IItemStorageService>();
}

void ConfirmStorageBuyScreen::OnClose() {
    Platform::Forget(CloseCurrentScreen(false));
}

Platform::Task<> ConfirmStorageBuyScreen::Show(bool fast) {
    Platform::Task<> show = BaseScreenOf::Show(fast);
    co_await std::move(show);
    // Every step below depends on Params(), so without them nothing is filled and no button is
    // connected.
    if (!Params()) co_return;
    const auto* row = itemStorageService_
                          ? itemStorageService_->GetItemData(Params()->ItemKey.ToString())
                          : nullptr;
    if (Main::UIItemViewController* view = viewController.Get(); view && row) {
        // Not awaited: Show goes on without waiting for the picture.
        Platform::Forget(
            view->Init(row->GetComponent<ZazeZode::Game::MergeItemViewComponent>(), true));
    }
    const auto* description =
        row ? row->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    if (Platform::TextLabel* label = descriptionText.Get()) {
        // An empty string clears the label when the item has no description.
        label->SetText(description ? ZazeZode::Modules::Localization::LocalizationUtils::Localize(
                                         description->Description)
                                   : std::string());
    }
    if (storagesManager_) {
        const int level = storagesManager_->StorageLevel(Params()->ItemKey);
        // For a storage at level 1, these two lines read the slots of levels 1 and 2.
        const int now = storagesManager_->GetSlots(Params()->ItemKey, level);
        const int next = storagesManager_->GetSlots(Params()->ItemKey, level + 1);
        if (Platform::TextLabel* label = slotsCountText.Get()) {
            // A negative count is written too, -1 as "+-1", but the label is then hidden; 0 stays
            // visible as "+0".
            label->SetText("+" + std::to_string(now));
            // A storage not owned yet has no places to compare with.
            label->GetNode().SetActive(now >= 0);
        }
        if (Platform::TextLabel* label = nextSlotsCountText.Get()) {
            label->SetText("+" + std::to_string(next));
        }
    }
    if (PriceButton* price = priceButton.Get()) {
        std::optional<PriceButton::Prices> prices;
        // Copies the list, so the button gets its own vector while the price objects stay shared;
        // without a price the optional stays empty.
        if (Params()->Price) prices = *Params()->Price;
        Platform::Forget(price->Init(std::move(prices), Source, true, 0.0F));
        SubscribeWhileAlive(price->OnSuccessPay(), &ConfirmStorageBuyScreen::Buy);
    }
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &ConfirmStorageBuyScreen::OnClose);
    }
}

// Connected to the price button's OnSuccessPay, so it makes no payment check of its own.
void ConfirmStorageBuyScreen::Buy() {
    if (storeManager_ && Params() && Params()->ShopItemData) {
        storeManager_->PurchaseShopItem(Params()->ShopItemData);
    }
    Platform::Forget(CloseCurrentScreen(false));
}

}  // namespace Tarnwell::Game::UI
