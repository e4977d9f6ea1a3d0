/*
 * Fills the purchase view of a station and creates the station's item once its price is paid. Init
 * finds the item data, sets title and picture, prepares the button and subscribes to its
 * successful payment. That signal leads to SpawnItem, which creates the item, notifies OnBuy and
 * reports the purchase.
 */
#include "game/ui/stations/BuyStationItem.h"

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/items/IItemsFactory.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/data/merge/MergeItemData.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/economy/GameAnalyticsManager.h"
#include "game/ui/stations/StationItem.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Stations {

using ZazeZode::Modules::Localization::LocalizationUtils;

void BuyStationItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon)("titleText", titleText)("buyButton", buyButton);
}

void BuyStationItem::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
    itemsFactory_ = resolver.ResolveOptional<Board::IItemsFactory>();
    slotsManager_ = resolver.ResolveOptional<Board::SlotsManager>();
    gameAnalyticsManager_ = resolver.ResolveOptional<ZazeZode::Game::GameAnalyticsManager>();
    itemStorageService_ = resolver.ResolveOptional<Board::IItemStorageService>();
}

Platform::Task<> BuyStationItem::Init(const ZazeZode::Game::StationData& data) {
    auto keep = shared_from_this();
    // Without a storage service the data is null; the title then becomes empty and SpawnItem does
    // nothing.
    itemData_ =
        itemStorageService_ ? itemStorageService_->GetItemData(data.ItemKey.ToString()) : nullptr;
    const auto* description =
        itemData_ ? itemData_->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    if (Platform::TextLabel* title = titleText.Get()) {
        title->SetText(description ? LocalizationUtils::Localize(description->Name) : "");
    }
    if (Main::SkeletonOrImageController* picture = icon.Get()) co_await picture->Init(data.Icon);
    BuyItemPriceButton* button = buyButton.Get();
    if (button == nullptr) co_return;
    // The button gets its services before its Init is called with the prices.
    if (resolver_ != nullptr) button->Inject(*resolver_);
    co_await button->Init(data.Prices, StationItem::PriceSource, true, 0.0F);
    // Clears the fallback container, so that when there are no screen disposables a repeated Init
    // does not add a second payment handler.
    ownSubscriptions_.Clear();
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    Platform::CompositeDisposable& until =
        screenDisposables_ ? screenDisposables_->Disp() : ownSubscriptions_;
    until.Add(button->OnSuccessPay().Subscribe([weak] {
        // The screen's container may outlive this item, hence the weak capture. The lock also
        // keeps the item alive throughout SpawnItem, including the OnBuy handlers.
        if (auto self = weak.lock()) static_cast<BuyStationItem&>(*self).SpawnItem();
    }));
}

void BuyStationItem::SpawnItem() {
    if (itemData_ == nullptr || !itemsFactory_ || !slotsManager_) return;
    const std::string id = itemData_->Id();
    // The slot is picked now, after payment, not when the button was pressed.
    itemsFactory_->CreateItem(id, slotsManager_->RandomEmptySlot(), std::nullopt, nullptr);
    // Listeners are told after CreateItem has been called, and before analytics.
    onBuy_.OnNext();
    if (gameAnalyticsManager_) gameAnalyticsManager_->SendBuyStation(id);
}

}  // namespace Tarnwell::Game::UI::Stations
