/*
 * Shows one item's charges and timer and closes itself after a refill. Show fills the view and
 * prepares both refill buttons, waits for the base's opening, and only then subscribes to the
 * timer and the buttons. Timer events lead back to UpdateView, while a payment or a watched ad
 * goes to the restoration manager. The item's id comes from the screen parameters, and is empty
 * without them.
 */
#include "game/ui/radio/RadioRestoreScreen.h"

#include <utility>

#include "common/format/AmountUtils.h"
#include "common/format/DateUtils.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

void RadioRestoreScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields("countText", countText)("timeText", timeText)("slider", slider);
    // The three buttons are declared as required, the other widgets are not; the code below still
    // checks every reference before using it.
    fields.Required("adsButton", adsButton);
    fields.Required("priceButton", priceButton);
    fields.Required("closeButton", closeButton);
    fields("descriptionText", descriptionText)("descriptionLocalizeKey", descriptionLocalizeKey);
}

void RadioRestoreScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    itemsTimeManager_ = resolver.ResolveOptional<Board::ItemsTimeManager>();
    radioRestorationManager_ = resolver.ResolveOptional<Board::RadioRestorationManager>();
    restoreRadioConfig_ = resolver.ResolveOptional<ZazeZode::Game::RestoreRadioConfig>();
}

Platform::Task<> RadioRestoreScreen::Show(bool fast) {
    const std::string id = ItemId();
    if (itemsTimeManager_) {
        if (Platform::TextLabel* label = countText.Get()) {
            label->SetText(ZazeZode::Common::AmountUtils::ToPrettyString(
                itemsTimeManager_->GetItemsCount(id)));
        }
        if (Platform::TextLabel* label = descriptionText.Get()) {
            label->SetText(ZazeZode::Modules::Localization::LocalizationUtils::Localize(
                descriptionLocalizeKey, itemsTimeManager_->GetMaxItemsCount(id)));
        }
    }
    // Gives the timer its first values, since the subscription to its changes is made only after
    // the opening.
    UpdateView();
    if (PriceButton* price = priceButton.Get(); price && radioRestorationManager_) {
        // The price is read once per opening. A paid refill closes the screen, so the next opening
        // reads the price anew.
        PriceButton::Prices prices{radioRestorationManager_->GetCurrentPrice()};
        Platform::Forget(price->Init(std::move(prices), Source, true, delayButtonsInitialize));
    }
    if (LimitedAdsButton* ads = adsButton.Get();
        ads && radioRestorationManager_ && restoreRadioConfig_) {
        ads->Deactivate();
        const int limit = restoreRadioConfig_->AdsLimit;
        // The first argument is what is left, not what is used: with a limit of 5 and 2 ads
        // counted, the button gets 3 of 5.
        ads->SetLimit(limit - radioRestorationManager_->AdsCount(), limit);
        ads->Initialize(Source, std::string(), delayButtonsInitialize);
    }
    Platform::Task<> show = BaseScreenOf::Show(fast);
    co_await std::move(show);
    // A time change during the opening is not followed; the next event after it brings the view up
    // to date.
    if (itemsTimeManager_) {
        SubscribeWhileAlive(itemsTimeManager_->OnItemTimeChanged(),
                            &RadioRestoreScreen::OnTimeChanged);
    }
    if (PriceButton* price = priceButton.Get()) {
        SubscribeWhileAlive(price->OnSuccessPay(), &RadioRestoreScreen::RestoreByPrice);
    }
    if (LimitedAdsButton* ads = adsButton.Get()) {
        SubscribeWhileAlive(ads->OnSuccess(), &RadioRestoreScreen::RestoreByAds);
    }
    if (ZazeZode::UI::UIButton* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &RadioRestoreScreen::OnClose);
    }
}

void RadioRestoreScreen::OnTimeChanged(const std::string& itemId) {
    // The event carries the id of whichever item changed, so those of other items are dropped.
    if (itemId == ItemId()) UpdateView();
}

void RadioRestoreScreen::OnClose() {
    Platform::Forget(CloseCurrentScreen(false));
}

void RadioRestoreScreen::UpdateView() {
    if (!itemsTimeManager_) return;
    const float time = itemsTimeManager_->GetItemTime(ItemId());
    const int period = itemsTimeManager_->GetItemMaxTime(ItemId());
    if (Platform::Slider* bar = slider.Get()) {
        // The bar shows the item's time as a share of its period: 30 of 120 gives 0.25. A period
        // of zero or less gives an empty bar and avoids the division.
        bar->SetValue(period > 0 ? time / static_cast<float>(period) : 0.0F);
    }
    if (Platform::TextLabel* label = timeText.Get()) {
        label->SetText(ZazeZode::Common::DateUtils::BuildMMSS(time));
    }
}

// Runs once the price button reports a successful payment, so it closes without a result to check;
// RestoreByAds closes only when the manager accepts the refill.
void RadioRestoreScreen::RestoreByPrice() {
    if (!radioRestorationManager_) return;
    radioRestorationManager_->RestoreForCurrency(ItemId());
    Platform::Forget(CloseCurrentScreen(false));
}

void RadioRestoreScreen::RestoreByAds() {
    // Past the day's limit nothing is refilled and the screen stays.
    if (radioRestorationManager_ && radioRestorationManager_->RestoreForAds(ItemId())) {
        Platform::Forget(CloseCurrentScreen(false));
    }
}

}  // namespace Tarnwell::Game::UI
