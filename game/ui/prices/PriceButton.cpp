/*
 * Fills a button with one PriceController per price, colours it by whether the whole list can be
 * paid, and handles its presses. Inject must run before Init, which builds the copies, waits for
 * them and for a delay, and then sets initialized_, the flag without which a press does nothing.
 * Disabling clears the copies and that flag. The coroutines hold a shared pointer to the component
 * while they are suspended, and look at IsDestroyed before they arm the button or report a
 * payment.
 */
#include "game/ui/prices/PriceButton.h"

#include <utility>

#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/async/WhenAll.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

void PriceButton::VisitFields(Platform::FieldVisitor& fields) {
    fields("bgImage", bgImage)("shadowBgImage", shadowBgImage);
    fields.Required("priceControllerTemplate", priceControllerTemplate);
    fields.Required("pricesContainer", pricesContainer);
    fields.Required("button", button);
    fields("enoughBgColor", enoughBgColor)("notEnoughBgColor", notEnoughBgColor);
}

void PriceButton::Inject(Platform::IObjectResolver& resolver) {
    // Held weakly so that the button does not prolong the resolver's life; Init builds no price
    // copies once it has gone.
    resolver_ = resolver.weak_from_this();
    pricesManager_ = resolver.Resolve<ZazeZode::Adapters::Modules::Economy::IPricesManager>();
    currencyManager_ = resolver.Resolve<ZazeZode::Core::ICurrencyManager>();
    // Optional: without it Init does not subscribe to currency changes.
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

void PriceButton::Awake() {
    if (ZazeZode::UI::UIButton* pressable = button.Get()) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        clickSubscription_ = pressable->OnClick().Subscribe([this, weak] {
            // The subscription captures a raw this, so the component is locked first and kept
            // alive while the press is being started.
            if (std::shared_ptr<Platform::Component> self = weak.lock()) {
                Platform::Forget(OnClickButton());
            }
        });
    }
}

void PriceButton::OnDisable() {
    Clear();
    // Ends the delay of an Init that is still waiting, which then returns without arming the
    // button.
    if (initializeCancellationToken_) initializeCancellationToken_->Cancel();
    initialized_ = false;
}

void PriceButton::OnDestroy() {
    clickSubscription_.Dispose();
}

void PriceButton::Click() {
    if (ZazeZode::UI::UIButton* pressable = button.Get()) pressable->SimulateClick();
}

void PriceButton::Clear() {
    for (PriceController* controller : priceControllers_) {
        // A copy may have been destroyed before this, so those already gone are skipped and the
        // list is emptied in either case.
        if (controller != nullptr && !controller->IsDestroyed()) {
            Platform::Destroy(controller->GetNode());
        }
    }
    priceControllers_.clear();
}

void PriceButton::Tint(Platform::ColorF color) {
    if (Platform::CanvasImage* image = bgImage.Get()) image->SetColor(color);
    if (Platform::CanvasImage* image = shadowBgImage.Get()) image->SetColor(color);
}

void PriceButton::UpdateState() {
    // Until the button is armed it has the not-enough colour, even if the prices could be paid.
    Tint(initialized_ && pricesManager_->CheckCanPayPrices(prices_) ? enoughBgColor
                                                                    : notEnoughBgColor);
}

void PriceButton::OnCurrencyChanged() {
    if (!hasPrices_) return;
    Tint(pricesManager_->CheckCanPayPrices(prices_) ? enoughBgColor : notEnoughBgColor);
}

Platform::Task<> PriceButton::Init(std::optional<Prices> prices, std::string source, bool isFastPay,
                                   float initializeDelay) {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    Clear();
    source_ = std::move(source);
    isFastPay_ = isFastPay;
    hasPrices_ = prices.has_value();
    prices_ = prices ? std::move(*prices) : Prices{};
    // Null prices end here with the old copies removed. An empty list is different: it goes on,
    // makes no copies and still arms the button after the delay.
    if (!hasPrices_) co_return;
    UpdateState();

    std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
    PriceController* original = priceControllerTemplate.Get();
    Platform::Node* container = pricesContainer.Get();
    if (resolver && original != nullptr && container != nullptr) {
        std::vector<Platform::Task<>> inits;
        for (const auto& price : prices_) {
            Platform::InstantiateParams where;
            where.parent = container;
            Platform::Node& copy = Platform::Instantiate(original->GetNode(), where);
            copy.SetActive(true);
            // Injection has to precede Init, because the copy's Init uses the managers that its
            // Inject resolves.
            Platform::InjectHierarchy(copy, *resolver);
            PriceController* controller = copy.GetComponent<PriceController>();
            priceControllers_.push_back(controller);
            inits.push_back(controller->Init(price, *resolver));
        }
        // The copies are awaited together, and the delay starts after the last of them is ready.
        Platform::Task<> all = Platform::WhenAll(std::move(inits));
        co_await std::move(all);
    }

    // A new source for each Init, so that a cancellation from an earlier disable does not end this
    // wait.
    initializeCancellationToken_.emplace();
    Platform::Task<bool> wait = Platform::Delay(initializeDelay, Platform::TimeKind::Scaled,
                                                initializeCancellationToken_->Token());
    const bool waited = co_await std::move(wait);
    // With a delay of 2 seconds and a disable after 1, waited is false and initialized_ stays
    // false.
    if (!waited || IsDestroyed()) co_return;
    initialized_ = true;
    UpdateState();
    if (screenDisposables_) {
        std::weak_ptr<Platform::Component> weak = keep;
        // This subscription belongs to the screen and may outlive the button, hence the weak check
        // before this is used.
        screenDisposables_->Disp().Add(
            currencyManager_->OnChanged().Subscribe([this, weak](const auto&) {
                if (!weak.expired()) OnCurrencyChanged();
            }));
    }
}

Platform::Task<> PriceButton::OnClickButton() {
    if (!initialized_) co_return;
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    // Published for each press of an armed button, before any payment and also when the prices
    // cannot be paid.
    onClick_.OnNext();
    if (!isFastPay_ || !pricesManager_->CheckCanPayPrices(prices_)) co_return;
    Platform::Task<bool> pay = pricesManager_->PayPrices(prices_, source_);
    const bool paid = co_await std::move(pay);
    if (paid && !IsDestroyed()) onSuccessPay_.OnNext();
}

}  // namespace Tarnwell::Game::UI
