/*
 * Drives the card that sells, upgrades or restores one storage. Init takes the storage key from
 * the row's reward, wires the buttons and listens for upgrades; UpdateView then derives the whole
 * look from the storages manager. Buying goes through a confirm screen that receives the price
 * last computed in price_, while restoring goes straight to the store manager. A level of -1
 * stands for a storage not yet owned.
 */
#include "game/ui/store/StorageStoreItemController.h"

#include <utility>

#include "game/data/keys/ScreenKeys.h"
#include "game/data/rewards/Currency.h"
#include "game/data/rewards/UpgradeSotrageReward.h"
#include "game/data/store/StoreShopItemData.h"
#include "game/ui/params/ConfirmBuyStorageScreenParams.h"
#include "game/ui/params/StorageScreenParams.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

namespace {
// Accepts null so that optional parts of the card can be passed without a check at each call.
void Show(Platform::Node* node, bool shown) {
    if (node != nullptr) node->SetActive(shown);
}
}  // namespace

void StorageStoreItemController::VisitFields(Platform::FieldVisitor& fields) {
    BaseStoreItemController::VisitFields(fields);
    fields("priceButton", priceButton)("restoreButton", restoreButton);
    fields("descriptionText", descriptionText)("slotsCountText", slotsCountText);
    fields("nextSlotsCountText", nextSlotsCountText)("maxStateText", maxStateText);
    fields("activeState", activeState)("inactiveState", inactiveState);
    fields("upgradeState", upgradeState)("maxButtonState", maxButtonState);
}

void StorageStoreItemController::Inject(Platform::IObjectResolver& resolver) {
    BaseStoreItemController::Inject(resolver);
    storagesManager_ = resolver.Resolve<Board::StoragesManager>();
}

void StorageStoreItemController::Init(Params storeItemParams, std::string source,
                                      bool /*combineTitleAndAmount*/) {
    BaseStoreItemController::Init(std::move(storeItemParams), std::move(source), false);
    const auto* reward =
        Data()
            ? dynamic_cast<const ZazeZode::Game::UpgradeSotrageReward*>(Data()->MainReward().get())
            : nullptr;
    // Without a storage reward there is no key to work with, so no button is wired and no upgrade
    // is followed.
    if (reward == nullptr) return;
    storageKey_ = reward->StorageKey;
    if (std::shared_ptr<Platform::IObjectResolver> resolver = Resolver()) {
        // Must come before UpdateView, which calls Init on this button.
        if (PriceButton* price = priceButton.Get()) price->Inject(*resolver);
    }
    UpdateView();
    if (ZazeZode::UI::UIButton* info = infoButton.Get()) {
        ListenTo(info->OnClick(), [this] { OnInfoClick(); });
    }
    if (PriceButton* price = priceButton.Get()) {
        ListenTo(price->OnClick(), [this] { OpenConfirmBuy(); });
    }
    if (ZazeZode::UI::UIButton* restore = restoreButton.Get()) {
        ListenTo(restore->OnClick(), [this] { OnTakeClick(true); });
    }
    // The event carries the key of the upgraded storage, so upgrades of other storages are
    // filtered out. The listener is added after storageKey_ is set.
    ListenTo(storagesManager_->OnUpgrade(), [this](const ZazeZode::Game::MergeItemKey& key) {
        if (key == storageKey_) UpdateView();
    });
}

// Shows one button state at a time. Not owned: price. Owned but off the field: restore. On the
// field: price below the top level, the max state at it.
void StorageStoreItemController::UpdateView() {
    const bool onField = storagesManager_->IsOnField(storageKey_);
    const int level = storagesManager_->StorageLevel(storageKey_);
    const bool max = storagesManager_->IsMaxLevel(storageKey_);
    const bool owned = level != -1;
    const bool restore = owned && !onField;
    Show(restoreButton.Get() ? &restoreButton.Get()->GetNode() : nullptr, restore);
    Show(priceButton.Get() ? &priceButton.Get()->GetNode() : nullptr, !owned || (onField && !max));
    Show(maxButtonState.Get(), onField && max);
    Show(activeState.Get(), onField);
    Show(inactiveState.Get(), !onField);
    // Restoring needs no price, so price_ and the slot texts keep their earlier values.
    if (restore) return;

    const auto* row = dynamic_cast<const ZazeZode::Game::StoreShopItemData*>(Data().get());
    const auto* base =
        row ? dynamic_cast<const ZazeZode::Game::Currency*>(row->Price.get()) : nullptr;
    // A row not priced in a currency stops here, with the buttons already switched but price and
    // slot texts untouched.
    if (base == nullptr) return;
    // The price grows with the level. With a base amount of 100, an unowned storage (level -1)
    // costs 100 * 1 = 100, level 0 costs 200 and level 3 costs 500.
    price_ = {
        std::make_shared<ZazeZode::Game::Currency>(base->CurrencyKey, base->Amount * (level + 2))};
    if (PriceButton* price = priceButton.Get()) {
        Platform::Forget(price->Init(price_, "upgrade_storage", false, 0.0F));
    }
    // For an unowned storage this asks for the slots of level -1.
    const int slots = storagesManager_->GetSlots(storageKey_, level);
    if (max) {
        // The top level shows the bare number, such as 12, while lower levels show it with a plus
        // sign, as +12.
        if (Platform::TextLabel* text = maxStateText.Get()) text->SetText(std::to_string(slots));
    } else {
        if (Platform::TextLabel* text = slotsCountText.Get()) {
            text->SetText("+" + std::to_string(slots));
        }
        const int next = storagesManager_->GetSlots(storageKey_, level + 1);
        // A next count of zero or less is not written, so the label keeps its previous text.
        if (Platform::TextLabel* text = nextSlotsCountText.Get(); text != nullptr && next > 0) {
            text->SetText("+" + std::to_string(next));
        }
    }
    Show(upgradeState.Get(), !max);
    Show(maxStateText.Get() ? &maxStateText.Get()->GetNode() : nullptr, max);
}

void StorageStoreItemController::OnInfoClick() {
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = GetScreenSystem();
    if (!screens) return;
    // An owned storage opens its own screen, an unowned one the info screen; both get the same
    // parameters.
    const bool owned = storagesManager_->StorageLevel(storageKey_) != -1;
    const auto& key = owned ? ZazeZode::Game::ScreenKeys::AlertOrder::StorageScreen
                            : ZazeZode::Game::ScreenKeys::AlertOrder::StorageInfo;
    Platform::Forget(
        screens->ShowScreen(key, false, std::make_shared<const StorageScreenParams>(storageKey_)));
}

void StorageStoreItemController::OpenConfirmBuy() {
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = GetScreenSystem();
    auto row = std::dynamic_pointer_cast<ZazeZode::Game::StoreShopItemData>(Data());
    if (!screens || !row) return;
    // price_ is passed along so that the confirm screen gets the level-scaled price, not the base
    // price in the row.
    Platform::Forget(screens->ShowScreen(
        ZazeZode::Game::ScreenKeys::AlertOrder::ConfirmBuyStorage, false,
        std::make_shared<const ConfirmBuyStorageScreenParams>(row, storageKey_, price_)));
}

// Reached here from the restore button; the price button opens the confirm screen instead.
void StorageStoreItemController::OnTakeClick(bool /*takeReward*/) {
    GetStoreManager().PurchaseShopItem(Data());
}

}  // namespace Tarnwell::Game::UI
