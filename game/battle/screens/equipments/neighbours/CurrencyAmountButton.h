#pragma once

#include <memory>
#include <string>

#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/economy/IPricesManager.h"
#include "game/data/rewards/Currency.h"
#include "platform/async/Task.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/AddressableImage.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Equipments {

// A button of one currency price that pays it on every press it can pay. The least form of
// the economy's own button of that name, until it lands: the amount is the price's, the
// icon the one the view sets.
class CurrencyAmountButton final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", CurrencyAmountButton, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::CanvasImage> bgImage;
    Platform::ComponentRef<Platform::CanvasImage> shadowBgImage;
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> currencyIcon;
    Platform::ComponentRef<Platform::TextLabel> amount;
    Platform::ComponentRef<ZazeZode::UI::UIButton> button;
    Platform::ColorF enoughBgColor;
    Platform::ColorF notEnoughBgColor;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Shows the price and follows the player's currencies while the screen is shown.
    Platform::Task<> Init(std::shared_ptr<ZazeZode::Game::Currency> price, std::string source);
    // A press: OnClick, then a payment when the price can be paid, then OnSuccessSpend.
    Platform::Task<> OnClickButton();

    Platform::Observable<void> OnSuccessSpend() const { return onSuccessSpend_; }
    Platform::Observable<void> OnClick() const { return onClick_; }
    ZazeZode::UI::UIButton* Button() const { return button.Get(); }
    bool CanPay() const;

protected:
    void Start() override;

private:
    void Refresh();

    std::shared_ptr<ZazeZode::Core::ICurrencyManager> currencies_;
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPricesManager> prices_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::shared_ptr<ZazeZode::Game::Currency> price_;
    std::string source_;
    Platform::Disposable clicks_;
    Platform::Subject<void> onSuccessSpend_;
    Platform::Subject<void> onClick_;
};

}  // namespace Tarnwell::Game::UI::Equipments
