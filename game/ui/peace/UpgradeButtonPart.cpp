/*
 * Turns a press of the choose button into an event carrying the card's id, and shows or hides the
 * chosen mark. A press never changes the mark itself; whoever handles the event calls
 * SetChoosenState.
 */
#include "game/ui/peace/UpgradeButtonPart.h"

#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Peace {

void UpgradeButtonPart::VisitFields(Platform::FieldVisitor& fields) {
    fields("chooseButton", chooseButton)("choosenState", choosenState);
}

void UpgradeButtonPart::Init(const Economy::PeaceEquipmentSaveData& saveData,
                             Platform::CompositeDisposable& disp, int /*maxCount*/) {
    id_ = saveData.Id;
    SetChoosenState(false);
    if (ZazeZode::UI::UIButton* button = chooseButton.Get()) {
        std::weak_ptr<Platform::Component> weak = weak_from_this();
        disp.Add(button->OnClick().Subscribe([this, weak] {
            // Reads id_ at the moment of the press, so it sends the id of the latest Init.
            if (!weak.expired()) onChooseClick_.OnNext(id_);
        }));
    }
}

void UpgradeButtonPart::SetChoosenState(bool chosen) {
    if (Platform::Node* mark = choosenState.Get()) mark->SetActive(chosen);
}

bool UpgradeButtonPart::IsChosen() const {
    const Platform::Node* mark = choosenState.Get();
    // Without a mark node this is false even after SetChoosenState(true).
    return mark != nullptr && mark->ActiveSelf();
}

}  // namespace Tarnwell::Game::UI::Peace
