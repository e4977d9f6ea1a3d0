/*
 * Shows a list of prices on one button and, in fast-pay mode, pays them on a press. Init stores
 * the prices, draws them, waits out a delay and only then marks the button as initialised and
 * follows currency changes. Presses are ignored until that mark is set. OnDisable drops the prices
 * and the mark and cancels a running delay, so Init has to run again after the button was hidden.
 */
#include "game/battle/screens/equipments/neighbours/PriceButton.h"

#include <utility>

#include "common/format/AmountUtils.h"
#include "game/data/rewards/Currency.h"
#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI::Equipments {

void PriceButton::VisitFields(Platform::FieldVisitor& fields) {
    fields("bgImage", bgImage)("shadowBgImage", shadowBgImage)("priceText", priceText);
    fields.Required("button", button);
    fields("enoughBgColor", enoughBgColor)("notEnoughBgColor", notEnoughBgColor);
}

void PriceButton::Inject(Platform::IObjectResolver& resolver) {
    prices_ = resolver.ResolveOptional<ZazeZode::Adapters::Modules::Economy::IPricesManager>();
    currencies_ = resolver.ResolveOptional<ZazeZode::Core::ICurrencyManager>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

void PriceButton::Start() {
    ZazeZode::UI::UIButton* pressed = button.Get();
    if (pressed == nullptr) return;
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    clicks_ = pressed->OnClick().Subscribe([this, weak] {
        if (weak.lock()) Platform::Forget(OnClickButton());
    });
}

void PriceButton::OnDisable() {
    priceList_.clear();
    // Stops an Init still in its delay from marking a hidden button as initialised.
    initializeCancellationToken_.Cancel();
    initialized_ = false;
}

// With requireInitialized the paying colour also needs the delay to be over; without it the colour
// follows only what the player can pay.
void PriceButton::UpdateState(bool requireInitialized) {
    const bool payable =
        prices_ && prices_->CheckCanPayPrices(priceList_) && (!requireInitialized || initialized_);
    const Platform::ColorF color = payable ? enoughBgColor : notEnoughBgColor;
    if (Platform::CanvasImage* image = bgImage.Get()) image->SetColor(color);
    if (Platform::CanvasImage* image = shadowBgImage.Get()) image->SetColor(color);
}

Platform::Task<> PriceButton::Init(std::vector<Price> prices, std::string source, bool isFastPay,
                                   float initializeDelay) {
    // Keeps the component alive through the delay, after which its members are used again.
    std::shared_ptr<Platform::Component> self = shared_from_this();
    priceList_ = std::move(prices);
    source_ = std::move(source);
    isFastPay_ = isFastPay;
    UpdateState(true);
    std::string amounts;
    for (const Price& price : priceList_) {
        // Prices that are not currencies are left out of the text but stay in priceList_, so they
        // are still checked and paid. Two currencies shown as 100 and 5 give "100 5".
        if (auto* currency = dynamic_cast<const ZazeZode::Game::Currency*>(price.get())) {
            if (!amounts.empty()) amounts += " ";
            amounts += ZazeZode::Common::AmountUtils::ToPrettyString(currency->Amount);
        }
    }
    if (Platform::TextLabel* label = priceText.Get()) label->SetText(amounts);
    // Ends the delay of an earlier Init, so only the latest call gets past the wait.
    initializeCancellationToken_.Cancel();
    initializeCancellationToken_ = Platform::CancellationTokenSource();
    // A local token stays tied to this call's source, even when a later Init replaces the member.
    const Platform::CancellationToken token = initializeCancellationToken_.Token();
    co_await Platform::Delay(initializeDelay, Platform::TimeKind::Scaled, token);
    // Leaves before the mark is set and before a subscription is added, so a cancelled call has no
    // late effect.
    if (token.IsCancellationRequested()) co_return;
    initialized_ = true;
    UpdateState(true);
    if (currencies_ && screenDisposables_) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        screenDisposables_->Disp().Add(
            currencies_->OnChanged().Subscribe([this, weak](const ZazeZode::Core::CurrencyKey&) {
                // The colour alone is redrawn; the text depends on the prices, which a currency
                // change does not alter.
                if (weak.lock()) UpdateState(false);
            }));
    }
}

Platform::Task<> PriceButton::OnClickButton() {
    if (!initialized_) co_return;
    std::shared_ptr<Platform::Component> self = shared_from_this();
    // Reported for every press of an initialised button, whether or not it can be paid.
    onClick_.OnNext();
    // Without fast pay the press ends here and paying is left to the listeners of the click. The
    // prices are checked at the press itself, as the colour does not stop one.
    if (!isFastPay_ || !prices_ || !prices_->CheckCanPayPrices(priceList_)) co_return;
    const bool paid = co_await prices_->PayPrices(priceList_, source_);
    if (paid) onSuccessPay_.OnNext();
}

// Goes through the button and not straight to OnClickButton; does nothing when the view has no
// button.
void PriceButton::Click() {
    if (ZazeZode::UI::UIButton* pressed = button.Get()) pressed->SimulateClick();
}

}  // namespace Tarnwell::Game::UI::Equipments
