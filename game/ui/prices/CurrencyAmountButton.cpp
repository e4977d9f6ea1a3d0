/*
 * Binds a price to a button: Init builds a view adapter for the price, draws the state and then
 * loads the icon, while a press goes through the prices manager. Refresh is the shared redraw, run
 * by Init and again on each currency change once the subscription is made. Inject has to come
 * before both.
 */
#include "game/ui/prices/CurrencyAmountButton.h"

#include <utility>

#include "game/ui/prices/EconomyViewFactory.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI {

void CurrencyAmountButton::VisitFields(Platform::FieldVisitor& fields) {
    fields("bgImage", bgImage)("shadowBgImage", shadowBgImage)("currencyIcon", currencyIcon);
    fields("amount", amount);
    fields.Required("button", button);
    fields("enoughBgColor", enoughBgColor)("notEnoughBgColor", notEnoughBgColor);
}

void CurrencyAmountButton::Inject(Platform::IObjectResolver& resolver) {
    // Held weakly so the button does not prolong the resolver's life; Init locks it when it needs
    // an adapter.
    resolver_ = resolver.weak_from_this();
    pricesManager_ = resolver.Resolve<ZazeZode::Adapters::Modules::Economy::IPricesManager>();
    currencyManager_ = resolver.Resolve<ZazeZode::Core::ICurrencyManager>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

void CurrencyAmountButton::Awake() {
    if (ZazeZode::UI::UIButton* pressable = button.Get()) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        clickSubscription_ = pressable->OnClick().Subscribe([this, weak] {
            // The handler captures a bare this, so the weak pointer is tested before the object is
            // touched.
            if (!weak.expired()) Platform::Forget(OnClickButton());
        });
    }
}

void CurrencyAmountButton::OnDestroy() {
    clickSubscription_.Dispose();
    if (viewAdapter_) viewAdapter_->Dispose();
}

Platform::Task<> CurrencyAmountButton::Init(Price price, std::string source) {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    price_ = std::move(price);
    source_ = std::move(source);
    if (viewAdapter_) viewAdapter_->Dispose();
    // Cleared before the lookup, so that if the resolver is gone the old price's adapter is not
    // used for the new price.
    viewAdapter_.reset();
    if (std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock()) {
        viewAdapter_ = EconomyViewFactory::Get(price_, *resolver);
    }
    // Drawn before the icon is awaited, so colour and amount do not wait for the picture.
    Refresh();
    if (ZazeZode::UI::AddressableImage* icon = currencyIcon.Get(); icon && viewAdapter_) {
        Platform::AssetReference reference = viewAdapter_->GetIcon();
        Platform::Task<> load =
            icon->Init(reference.IsSet() ? std::optional(std::move(reference)) : std::nullopt);
        co_await std::move(load);
    }
    // The button may have been destroyed while the icon loaded. Without a screen to own the
    // subscription none is made, and the view is then redrawn only by Init.
    if (IsDestroyed() || !screenDisposables_) co_return;
    std::weak_ptr<Platform::Component> weak = keep;
    screenDisposables_->Disp().Add(
        currencyManager_->OnChanged().Subscribe([this, weak](const auto&) {
            // The screen owns this subscription and may outlive the button, hence the test.
            if (!weak.expired()) Refresh();
        }));
}

void CurrencyAmountButton::Refresh() {
    if (!price_) return;
    const Platform::ColorF color =
        pricesManager_->CheckCanPayPrice(price_) ? enoughBgColor : notEnoughBgColor;
    if (Platform::CanvasImage* image = bgImage.Get()) image->SetColor(color);
    if (Platform::CanvasImage* image = shadowBgImage.Get()) image->SetColor(color);
    if (Platform::TextLabel* label = amount.Get(); label && viewAdapter_) {
        label->SetText(viewAdapter_->GetCurrentAmount());
    }
}

Platform::Task<> CurrencyAmountButton::OnClickButton() {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    // Sent before the check, so listeners also hear presses that the player cannot afford.
    onClick_.OnNext();
    if (!pricesManager_->CheckCanPayPrice(price_)) co_return;
    Platform::Task<bool> pay = pricesManager_->PayPrice(price_, source_);
    const bool paid = co_await std::move(pay);
    // Success is announced only after the payment has returned true, and not from a button
    // destroyed in the meantime.
    if (paid && !IsDestroyed()) onSuccessSpend_.OnNext();
}

}  // namespace Tarnwell::Game::UI
