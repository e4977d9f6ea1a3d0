#pragma once

#include <memory>

#include "core/contracts/currency/ICurrencyManager.h"
#include "core/contracts/economy/IPrice.h"
#include "core/contracts/economy/IPricesManager.h"
#include "game/ui/prices/IEconomyEntityViewAdapter.h"
#include "platform/async/Task.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/AddressableImage.h"

namespace Tarnwell::Game::UI {

// One price: its icon and amount, and a not-enough background while it cannot be paid. The
// background follows changes of the price's own currency. The view adapter it shows and its
// subscriptions end with it, or at the next Init.
class PriceController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", PriceController, "Tarnwell")

public:
    using Price = std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPrice>;

    Platform::ComponentRef<ZazeZode::UI::AddressableImage> icon;
    Platform::ComponentRef<Platform::TextLabel> priceText;
    Platform::NodeRef notEnoughBg;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init(Price price, Platform::IObjectResolver& resolver);
    void Dispose();

    const Price& GetPrice() const { return price_; }

protected:
    void OnDestroy() override { Dispose(); }

private:
    void UpdateNotEnough();

    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IPricesManager> pricesManager_;
    std::shared_ptr<ZazeZode::Core::ICurrencyManager> currencyManager_;
    std::shared_ptr<IEconomyEntityViewAdapter> viewAdapter_;
    Price price_;
    Platform::CompositeDisposable disp_;
};

}  // namespace Tarnwell::Game::UI
