#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/economy/IPrice.h"
#include "core/contracts/economy/IPricesManager.h"
#include "platform/async/CancellationTokenSource.h"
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
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Equipments {

// A button of a list of prices, coloured by whether all can be paid; with fast pay a press
// pays them all (all or nothing). Presses count only after an Init has finished its delay.
// The least form of the economy's own button of that name, until it lands: the prices'
// amounts in one text, the icon the one the view sets.
class PriceButton final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Equipments", PriceButton, "Tarnwell.Runtime")

public:
    using Price = std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPrice>;

    Platform::ComponentRef<Platform::CanvasImage> bgImage;
    Platform::ComponentRef<Platform::CanvasImage> shadowBgImage;
    Platform::ComponentRef<Platform::TextLabel> priceText;
    Platform::ComponentRef<ZazeZode::UI::UIButton> button;
    Platform::ColorF enoughBgColor;
    Platform::ColorF notEnoughBgColor;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init(std::vector<Price> prices, std::string source, bool isFastPay,
                          float initializeDelay);
    Platform::Task<> OnClickButton();
    void Click();

    Platform::Observable<void> OnSuccessPay() const { return onSuccessPay_; }
    Platform::Observable<void> OnClick() const { return onClick_; }
    bool Initialized() const { return initialized_; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    void UpdateState(bool requireInitialized);

    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPricesManager> prices_;
    std::shared_ptr<ZazeZode::Core::ICurrencyManager> currencies_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::vector<Price> priceList_;
    std::string source_;
    bool isFastPay_ = false;
    bool initialized_ = false;
    Platform::CancellationTokenSource initializeCancellationToken_;
    Platform::Disposable clicks_;
    Platform::Subject<void> onSuccessPay_;
    Platform::Subject<void> onClick_;
};

}  // namespace Tarnwell::Game::UI::Equipments
