/*
 * Draws one place from what Init is given and turns presses into signals, without knowing the
 * storage behind it. Init can run many times on the same place, each run replacing the key, the
 * availability and the press subscription.
 */
#include "game/ui/storages/StorageSlotController.h"

#include <utility>

#include "platform/async/Forget.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

void StorageSlotController::VisitFields(Platform::FieldVisitor& fields) {
    fields("lockIcon", lockIcon)("itemView", itemView)("bgImage", bgImage);
    fields("availableColor", availableColor)("lockColor", lockColor)("itemButton", itemButton);
}

void StorageSlotController::Init(std::optional<ZazeZode::Game::MergeItemKey> key, bool available,
                                 const ZazeZode::Game::MergeItemViewComponent* view) {
    // Drops the subscription of the previous start; otherwise each refresh would add one more and
    // a single press would be reported several times.
    disp_.Clear();
    itemKey_ = std::move(key);
    isAvailable_ = available;
    if (Main::UIItemViewController* picture = itemView.Get()) {
        if (view != nullptr) Platform::Forget(picture->Init(view, true));
        picture->GetNode().SetActive(view != nullptr);
    }
    if (Platform::Node* lock = lockIcon.Get()) lock->SetActive(!available);
    if (Platform::CanvasImage* background = bgImage.Get()) {
        background->SetColor(available ? availableColor : lockColor);
    }
    if (ZazeZode::UI::UIButton* button = itemButton.Get()) {
        disp_.Add(button->OnClick().Subscribe([this] { OnClick(); }));
    }
}

void StorageSlotController::OnClick() {
    if (!isAvailable_) onLockedSlot_.OnNext();
    // Checked apart from availability, so a locked place that still holds an item sends both
    // signals. An empty key counts as no item.
    if (itemKey_ && !itemKey_->ToString().empty()) onTakeItem_.OnNext(*itemKey_);
}

}  // namespace Tarnwell::Game::UI
