/*
 * Fills a price label from a purchase item and passes presses of the inner button on to the
 * component's own click stream. Awake connects the button, while each Init replaces the held item
 * and rewrites the label when both exist.
 */
#include "game/ui/prices/RealPriceButton.h"

#include <utility>
#include <vector>

#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

void RealPriceButton::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("button", button);
    fields("priceText", priceText);
}

void RealPriceButton::Awake() {
    if (ZazeZode::UI::UIButton* pressable = button.Get()) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        // The weak reference is tested before anything else, so a press delivered after this
        // component has expired never reaches the virtual OnClickButton through a dangling this.
        clickSubscription_ = pressable->OnClick().Subscribe([this, weak] {
            if (!weak.expired()) OnClickButton();
        });
    }
}

void RealPriceButton::Init(Item purchaseItem) {
    purchaseItem_ = std::move(purchaseItem);
    if (Platform::TextLabel* label = priceText.Get(); label && purchaseItem_) {
        label->SetText(purchaseItem_->LocalizedPrice());
    }
}

void RealPriceButton::Init(Item purchaseItem, const std::string& additionalTerm) {
    purchaseItem_ = std::move(purchaseItem);
    if (Platform::TextLabel* label = priceText.Get(); label && purchaseItem_) {
        label->SetText(ZazeZode::Modules::Localization::LocalizationUtils::Localize(
            additionalTerm, std::vector<std::string>{purchaseItem_->LocalizedPrice()}));
    }
}

}  // namespace Tarnwell::Game::UI
