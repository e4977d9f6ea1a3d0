/*
 * Combines display and payment of a single price. Init may be called again to show another price,
 * and outside code follows the button through two signals, one for the press and one for the
 * completed payment.
 */
#pragma once

#include <memory>
#include <string>

#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/economy/IPrice.h"
#include "core/contracts/economy/IPricesManager.h"
#include "game/ui/prices/IEconomyEntityViewAdapter.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/AddressableImage.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// One currency price on a button that shows the player's current amount of it; a press pays
// it when it can be paid.
class CurrencyAmountButton : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", CurrencyAmountButton, "Tarnwell")

public:
    using Price = std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPrice>;

    Platform::ComponentRef<Platform::CanvasImage> bgImage;
    Platform::ComponentRef<Platform::CanvasImage> shadowBgImage;
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> currencyIcon;
    Platform::ComponentRef<Platform::TextLabel> amount;
    Platform::ComponentRef<ZazeZode::UI::UIButton> button;
    // Starting colours, both opaque: white when the price can be paid, half grey when it cannot.
    // VisitFields exposes them with the other fields.
    Platform::ColorF enoughBgColor{1.0F, 1.0F, 1.0F, 1.0F};
    Platform::ColorF notEnoughBgColor{0.5F, 0.5F, 0.5F, 1.0F};

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Call after Inject. It replaces the previous price and adapter, and finishes once the icon
    // has loaded; source is handed on to the prices manager with each payment.
    Platform::Task<> Init(Price price, std::string source);

    ZazeZode::UI::UIButton* Button() const { return button.Get(); }
    Platform::Observable<void> OnSuccessSpend() const { return onSuccessSpend_.AsObservable(); }
    Platform::Observable<void> OnClick() const { return onClick_.AsObservable(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    // The signals' subjects are private, so an override that still wants them sent, or the price
    // paid, has to call this version.
    virtual Platform::Task<> OnClickButton();

private:
    void Refresh();

    std::weak_ptr<Platform::IObjectResolver> resolver_;
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPricesManager> pricesManager_;
    std::shared_ptr<ZazeZode::Core::ICurrencyManager> currencyManager_;
    // Optional: it owns the currency subscription, so without it the amount does not follow later
    // changes.
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    // Null before Init and for a price kind with no adapter; the icon and amount text are then
    // left alone.
    std::shared_ptr<IEconomyEntityViewAdapter> viewAdapter_;
    Price price_;
    std::string source_;
    Platform::Subject<void> onSuccessSpend_;
    Platform::Subject<void> onClick_;
    // Made in Awake and released in OnDestroy, so it lasts across repeated calls of Init.
    Platform::Disposable clickSubscription_;
};

}  // namespace Tarnwell::Game::UI
