/*
 * Shows a single price, coloured by whether the player can pay it, and pays it on a press. Init
 * stores the price and its source, draws them and then redraws on every currency change. Start
 * wires the button to OnClickButton, which checks the price again, because the colour alone does
 * not block a press.
 */
#include "game/battle/screens/equipments/neighbours/CurrencyAmountButton.h"

#include <utility>

#include "common/format/AmountUtils.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI::Equipments {

void CurrencyAmountButton::VisitFields(Platform::FieldVisitor& fields) {
    fields("bgImage", bgImage)("shadowBgImage", shadowBgImage)("currencyIcon", currencyIcon);
    fields.Required("amount", amount).Required("button", button);
    fields("enoughBgColor", enoughBgColor)("notEnoughBgColor", notEnoughBgColor);
}

void CurrencyAmountButton::Inject(Platform::IObjectResolver& resolver) {
    currencies_ = resolver.ResolveOptional<ZazeZode::Core::ICurrencyManager>();
    prices_ = resolver.ResolveOptional<ZazeZode::Adapters::Modules::Economy::IPricesManager>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

void CurrencyAmountButton::Start() {
    ZazeZode::UI::UIButton* pressed = button.Get();
    if (pressed == nullptr) return;
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    clicks_ = pressed->OnClick().Subscribe([this, weak] {
        // Holds the component while the call starts; OnClickButton then takes its own hold for the
        // time it waits.
        if (std::shared_ptr<Platform::Component> self = weak.lock())
            Platform::Forget(OnClickButton());
    });
}

bool CurrencyAmountButton::CanPay() const {
    // False before Init has set a price and when there is no prices manager, so a press then
    // reports a click and pays nothing.
    return price_ && prices_ && prices_->CheckCanPayPrice(price_);
}

void CurrencyAmountButton::Refresh() {
    // Before the first price the view keeps its own colours and text.
    if (!price_) return;
    const Platform::ColorF color = CanPay() ? enoughBgColor : notEnoughBgColor;
    if (Platform::CanvasImage* image = bgImage.Get()) image->SetColor(color);
    if (Platform::CanvasImage* image = shadowBgImage.Get()) image->SetColor(color);
    if (Platform::TextLabel* label = amount.Get()) {
        label->SetText(ZazeZode::Common::AmountUtils::ToPrettyString(price_->Amount));
    }
}

Platform::Task<> CurrencyAmountButton::Init(std::shared_ptr<ZazeZode::Game::Currency> price,
                                            std::string source) {
    price_ = std::move(price);
    source_ = std::move(source);
    Refresh();
    if (currencies_ && screenDisposables_) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        // Refresh reads price_ at the moment of the change, so a callback added for an earlier
        // price draws the current one.
        screenDisposables_->Disp().Add(
            currencies_->OnChanged().Subscribe([this, weak](const ZazeZode::Core::CurrencyKey&) {
                if (weak.lock()) Refresh();
            }));
    }
    co_return;
}

Platform::Task<> CurrencyAmountButton::OnClickButton() {
    // Keeps the component alive across the payment: price_, source_ and onSuccessSpend_ are its
    // members and are used during or after the wait.
    std::shared_ptr<Platform::Component> self = shared_from_this();
    // Sent before the check, so listeners also hear presses that cannot be paid.
    onClick_.OnNext();
    if (!CanPay()) co_return;
    const bool paid = co_await prices_->PayPrice(price_, source_);
    if (paid) onSuccessSpend_.OnNext();
}

}  // namespace Tarnwell::Game::UI::Equipments
