#pragma once

#include <memory>
#include <string>

#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "services/purchasing/IPurchaseItem.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// The store's price of a real-money product; every press is published, the owning card buys.
class RealPriceButton : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", RealPriceButton, "Tarnwell")

public:
    using Item = std::shared_ptr<const ZazeZode::Modules::Purchasing::IPurchaseItem>;

    Platform::ComponentRef<ZazeZode::UI::UIButton> button;
    Platform::ComponentRef<Platform::TextLabel> priceText;

    void VisitFields(Platform::FieldVisitor& fields) override;

    void Init(Item purchaseItem);
    // The term's translation with the store's price as its parameter "0".
    void Init(Item purchaseItem, const std::string& additionalTerm);

    Platform::Observable<void> OnClick() const { return onClick_.AsObservable(); }
    virtual void OnClickButton() { onClick_.OnNext(); }

protected:
    void Awake() override;
    void OnDestroy() override { clickSubscription_.Dispose(); }

private:
    Item purchaseItem_;
    Platform::Subject<void> onClick_;
    Platform::Disposable clickSubscription_;
};

}  // namespace Tarnwell::Game::UI
