/*
 * Shows one price through a view adapter from EconomyViewFactory and switches the not-enough
 * background. Init drops the previous adapter and subscription, fills the label, waits for the
 * icon, and then checks whether the price can be paid. For a Currency price it also repeats that
 * check on changes of the same currency.
 */
#include "game/ui/prices/PriceController.h"

#include <utility>

#include "game/data/rewards/Currency.h"
#include "game/ui/prices/EconomyViewFactory.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

void PriceController::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon)("priceText", priceText)("notEnoughBg", notEnoughBg);
}

void PriceController::Inject(Platform::IObjectResolver& resolver) {
    pricesManager_ = resolver.Resolve<ZazeZode::Adapters::Modules::Economy::IPricesManager>();
    currencyManager_ = resolver.Resolve<ZazeZode::Core::ICurrencyManager>();
}

void PriceController::Dispose() {
    // Subscriptions go first, then the adapter. A second call finds both empty and does nothing
    // more.
    disp_.Clear();
    if (viewAdapter_) viewAdapter_->Dispose();
    viewAdapter_.reset();
}

Platform::Task<> PriceController::Init(Price price, Platform::IObjectResolver& resolver) {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    Dispose();
    price_ = std::move(price);
    viewAdapter_ = EconomyViewFactory::Get(price_, resolver);
    if (viewAdapter_) {
        if (Platform::TextLabel* label = priceText.Get()) label->SetText(viewAdapter_->GetAmount());
        if (ZazeZode::UI::AddressableImage* image = icon.Get()) {
            Platform::AssetReference reference = viewAdapter_->GetIcon();
            Platform::Task<> load =
                image->Init(reference.IsSet() ? std::optional(std::move(reference)) : std::nullopt);
            co_await std::move(load);
        }
    }
    // The component may have been destroyed while the icon loaded. Its OnDestroy has then already
    // cleared disp_, so a subscription added now would not be cleared by it.
    if (IsDestroyed()) co_return;
    UpdateNotEnough();
    const auto currency = std::dynamic_pointer_cast<ZazeZode::Game::Currency>(price_);
    // Other kinds of price, or a price without a background to switch, keep the result of the
    // check just made.
    if (!currency || !notEnoughBg || !currencyManager_) co_return;
    std::weak_ptr<Platform::Component> weak = keep;
    disp_.Add(currencyManager_->OnChanged().Subscribe(
        [this, weak, key = currency->CurrencyKey](const ZazeZode::Core::CurrencyKey& changed) {
            // A price in one currency ignores changes of another, since those cannot alter the
            // answer for it.
            if (weak.expired() || !(changed == key)) return;
            UpdateNotEnough();
        }));
}

void PriceController::UpdateNotEnough() {
    if (Platform::Node* background = notEnoughBg.Get()) {
        background->SetActive(!pricesManager_->CheckCanPayPrice(price_));
    }
}

}  // namespace Tarnwell::Game::UI
