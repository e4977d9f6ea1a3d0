/*
 * Fills one row from a station's data and wires its buttons. Init stores the station, reads
 * whether it is open and new, awaits the price button, then sets the texts, colors and containers.
 * Only an open row subscribes to presses, which lead to ShowInfo or ShowBuyScreen. Rows are
 * reused, so Init sets both the open and the closed look and starts by dropping old subscriptions.
 */
#include "game/ui/stations/StationItem.h"

#include "game/board/model/items/IItemStorageService.h"
#include "game/board/scene/helpers/ItemsInfoRouter.h"
#include "game/data/feats/FeatsMilestoneConfig.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/merge/MergeItemData.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/ui/stations/BuyStationScreenParams.h"
#include "game/ui/stations/UnlockTier.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Stations {

using ZazeZode::Modules::Localization::LocalizationUtils;

namespace {

void SetShown(const Platform::NodeRef& ref, bool shown) {
    if (Platform::Node* node = ref.Get()) node->SetActive(shown);
}

}  // namespace

void StationItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon)("titleText", titleText)("descriptionText", descriptionText);
    fields("priceButton", priceButton)("infoButton", infoButton)("bgImage", bgImage);
    fields("unlockedColor", unlockedColor)("lockedColor", lockedColor);
    fields("titleLockedColor", titleLockedColor)("titleUnlockedColor", titleUnlockedColor);
    fields("iconLockedColor", iconLockedColor)("lockedButton", lockedButton);
    fields("featureUnlockText", featureUnlockText)("activeContainer", activeContainer);
    fields("inactiveContainer", inactiveContainer)("newObject", newObject);
    fields("openFeatureLocalizeKey", openFeatureLocalizeKey);
}

void StationItem::Inject(Platform::IObjectResolver& resolver) {
    // Kept as a plain pointer without ownership, so the resolver has to outlive every later Init.
    resolver_ = &resolver;
    featsMilestoneConfig_ = resolver.ResolveOptional<ZazeZode::Game::FeatsMilestoneConfig>();
    availabilityManager_ = resolver.ResolveOptional<Economy::AvailabilityManager>();
    itemStorageService_ = resolver.ResolveOptional<Board::IItemStorageService>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
    itemsInfoRouter_ = resolver.ResolveOptional<Board::ItemsInfoRouter>();
}

Platform::Task<> StationItem::Init(const ZazeZode::Game::StationData& data) {
    // Keeps the row alive across the await below, even if the page lets go of it meanwhile.
    auto keep = shared_from_this();
    // A reused row may still hold subscriptions for its previous station; they go before data_
    // changes.
    subscriptions_.Clear();
    data_ = data;
    // The nested price button and picture get their services from here, before either is
    // initialized below.
    if (resolver_ != nullptr) {
        if (PriceButton* button = priceButton.Get()) button->Inject(*resolver_);
        if (Main::UIItemViewController* picture = icon.Get()) picture->Inject(*resolver_);
    }
    stationItemData_ =
        itemStorageService_ ? itemStorageService_->GetItemData(data_.ItemKey.ToString()) : nullptr;
    const auto* view =
        stationItemData_ ? stationItemData_->GetComponent<ZazeZode::Game::MergeItemViewComponent>()
                         : nullptr;
    // Read before anything is awaited: the screen marks the stations shown as it opens, and
    // the new mark is for the show that first presents the station.
    const ZazeZode::Game::OpenConditionKey feature =
        data_.OpenConditionComponent ? data_.OpenConditionComponent->OpenConditionKey
                                     : ZazeZode::Game::OpenConditionKey();
    // Without an availability manager the station counts as closed. A station without an open
    // condition asks with a default key.
    const bool open = availabilityManager_ && availabilityManager_->IsFeatureOpen(feature);
    // When open is true the manager is not null, so the second half needs no check of its own.
    const bool isNew = open && !availabilityManager_->IsFeatureShowed(feature);
    co_await InitPriceButton();
    if (Main::UIItemViewController* picture = icon.Get())
        Platform::Forget(picture->Init(view, true));

    const auto* description =
        stationItemData_ ? stationItemData_->GetComponent<ZazeZode::Game::DescriptionComponent>()
                         : nullptr;
    if (Platform::CanvasImage* bg = bgImage.Get()) bg->SetColor(open ? unlockedColor : lockedColor);
    if (Platform::TextLabel* title = titleText.Get()) {
        title->SetColor(open ? titleUnlockedColor : titleLockedColor);
        title->SetText(open && description ? LocalizationUtils::Localize(description->Name)
                                           : std::string(open ? "" : "???"));
    }
    if (Platform::TextLabel* text = descriptionText.Get()) {
        text->SetText(description ? LocalizationUtils::Localize(description->Description)
                                  : std::string());
    }
    if (Main::UIItemViewController* picture = icon.Get()) {
        picture->SetColor(open ? Platform::ColorF::White() : iconLockedColor);
    }
    // Exactly one of the two containers is on after this, whatever the row showed for its last
    // station.
    SetShown(activeContainer, open);
    SetShown(inactiveContainer, !open);
    SetShown(newObject, isNew);

    if (open) {
        Platform::Forget(InitPriceButton());
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        // Wraps a member function so that a press holds the row only while the call runs. The
        // subscription itself has a weak reference, so it does not keep the row alive, and a press
        // after the row is gone does nothing.
        auto guarded = [weak](void (StationItem::*method)()) {
            return [weak, method] {
                if (auto self = weak.lock()) (static_cast<StationItem&>(*self).*method)();
            };
        };
        if (ZazeZode::UI::UIButton* info = infoButton.Get()) {
            subscriptions_.Add(info->OnClick().Subscribe(guarded(&StationItem::ShowInfo)));
        }
        if (PriceButton* button = priceButton.Get()) {
            subscriptions_.Add(button->OnClick().Subscribe(guarded(&StationItem::ShowBuyScreen)));
        }
        if (screenDisposables_) {
            // Ties the row's subscriptions to the screen's: when the screen's set is disposed, the
            // row's set is cleared too. The weak reference keeps the screen from owning the row.
            screenDisposables_->Disp().Add(Platform::Disposable([weak] {
                if (auto self = weak.lock())
                    static_cast<StationItem&>(*self).subscriptions_.Clear();
            }));
        }
        if (Platform::TextLabel* unlock = featureUnlockText.Get()) unlock->SetText("");
    } else if (Platform::TextLabel* unlock = featureUnlockText.Get()) {
        // A tier of 3 is passed to the localized text as "3"; when no quest tier is found, the
        // label is emptied so that no earlier station's text remains.
        const std::optional<int> tier = UnlockTier::QuestTier(featsMilestoneConfig_.get(), feature);
        unlock->SetText(
            tier ? LocalizationUtils::Localize(openFeatureLocalizeKey, {std::to_string(*tier)})
                 : std::string());
    }
}

// Takes the prices from data_, so the station has to be stored before this is called.
Platform::Task<> StationItem::InitPriceButton() {
    if (PriceButton* button = priceButton.Get()) {
        co_await button->Init(data_.Prices, PriceSource, false, 0.0F);
    }
}

void StationItem::ShowBuyScreen() {
    if (!screenSystem_) return;
    // The parameters get their own copy of the station, so the alert keeps its offer even if this
    // row is given another station while it is open.
    Platform::Forget(
        screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::AlertOrder::BuyStationAlert, false,
                                  std::make_shared<BuyStationScreenParams>(data_)));
}

void StationItem::ShowInfo() {
    if (itemsInfoRouter_) itemsInfoRouter_->ShowChainInfo(data_.ItemKey);
}

// Leaves data_ and stationItemData_ as they were; the next Init replaces them.
void StationItem::Dispose() {
    subscriptions_.Clear();
}

}  // namespace Tarnwell::Game::UI::Stations
