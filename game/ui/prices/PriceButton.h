#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/economy/IPrice.h"
#include "core/contracts/economy/IPricesManager.h"
#include "game/ui/prices/PriceController.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// A list of prices on a button, coloured by whether all of them can be paid. Once Init's
// delay has passed, each press publishes OnClick and, with fast pay, pays every price when all
// can be paid (all or nothing) and publishes OnSuccessPay. Disabling it empties and disarms
// it until the next Init.
class PriceButton : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", PriceButton, "Tarnwell")

public:
    using Prices = std::vector<std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPrice>>;

    Platform::ComponentRef<Platform::CanvasImage> bgImage;
    Platform::ComponentRef<Platform::CanvasImage> shadowBgImage;
    Platform::ComponentRef<PriceController> priceControllerTemplate;
    Platform::NodeRef pricesContainer;
    Platform::ComponentRef<ZazeZode::UI::UIButton> button;
    Platform::ColorF enoughBgColor{1.0F, 1.0F, 1.0F, 1.0F};
    Platform::ColorF notEnoughBgColor{0.5F, 0.5F, 0.5F, 1.0F};

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // prices may be null (shows nothing and never arms the button).
    Platform::Task<> Init(std::optional<Prices> prices, std::string source, bool isFastPay,
                          float initializeDelay);
    // A press as a tap gives it.
    void Click();

    Platform::Observable<void> OnSuccessPay() const { return onSuccessPay_.AsObservable(); }
    Platform::Observable<void> OnClick() const { return onClick_.AsObservable(); }

    bool IsInitialized() const { return initialized_; }
    const std::vector<PriceController*>& PriceControllers() const { return priceControllers_; }

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual Platform::Task<> OnClickButton();

    const Prices& GetPrices() const { return prices_; }
    const std::string& Source() const { return source_; }
    ZazeZode::Adapters::Modules::Economy::IPricesManager& PricesManager() {
        return *pricesManager_;
    }

private:
    void Clear();
    void UpdateState();
    void OnCurrencyChanged();
    void Tint(Platform::ColorF color);

    std::weak_ptr<Platform::IObjectResolver> resolver_;
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPricesManager> pricesManager_;
    std::shared_ptr<ZazeZode::Core::ICurrencyManager> currencyManager_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    Platform::Subject<void> onSuccessPay_;
    Platform::Subject<void> onClick_;
    Platform::Disposable clickSubscription_;
    bool initialized_ = false;
    std::optional<Platform::CancellationTokenSource> initializeCancellationToken_;
    bool isFastPay_ = false;
    bool hasPrices_ = false;
    Prices prices_;
    std::string source_;
    std::vector<PriceController*> priceControllers_;
};

}  // namespace Tarnwell::Game::UI
