/*
 * Shows a summoned item against the one worn in the same slot and carries out the player's choice.
 * Show fills the cards, hides what a free slot has no use for, lets a frame pass for layout and
 * only then starts the base show. Confirm and Discard both check IsPending, change the equipment
 * manager and close the screen.
 */
#include "game/battle/screens/equipments/NewEquipmentScreen.h"

#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::UI::Equipments {

namespace {
const std::string kTag = Platform::LogTag("NewEquipmentScreen");
}  // namespace

void NewEquipmentScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields.Required("currentItem", currentItem)
        .Required("newItem", newItem)
        .Required("confirmButton", confirmButton)
        .Required("discardButton", discardButton);
}

void NewEquipmentScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    equipments_ = resolver.ResolveOptional<Managers::Battle::EquipmentsManager>();
}

bool NewEquipmentScreen::IsPending() const {
    // Compares pointers, so another item with equal stats does not count as this one. The null
    // check matters: without it, a missing item would match a manager that has nothing pending.
    return equipments_ && Params() && Params()->Equipment &&
           equipments_->GeneratedEquipment() == Params()->Equipment;
}

Platform::Task<> NewEquipmentScreen::Show(bool fast) {
    std::shared_ptr<const Managers::Battle::EquipmentSaveData> worn;
    // Stays null for a free slot; the rest of Show takes that as having nothing to compare or
    // discard.
    if (equipments_ && Params()) worn = equipments_->GetEquipment(Params()->Type);
    if (!Params() || !Params()->Equipment) Platform::Log::Error(kTag + "Shown without an item");
    if (Params()) {
        if (EquipmentInfoItem* card = newItem.Get()) {
            // The new card gets the worn item to compare with; the worn card below gets null.
            Platform::Forget(card->Init(Params()->Equipment, Params()->Type, worn));
        }
    }
    if (ZazeZode::UI::UIButton* button = confirmButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &NewEquipmentScreen::Confirm);
    }
    // worn is set only when Params() exists, so Params() needs no check inside this block.
    if (worn) {
        if (EquipmentInfoItem* card = currentItem.Get()) {
            Platform::Forget(card->Init(worn, Params()->Type, nullptr));
        }
        if (ZazeZode::UI::UIButton* button = discardButton.Get()) {
            SubscribeWhileAlive(button->OnClick(), &NewEquipmentScreen::Discard);
        }
    }
    // Set both ways on each show, so a card or button hidden for a free slot comes back once an
    // item is worn.
    if (EquipmentInfoItem* card = currentItem.Get()) card->GetNode().SetActive(worn != nullptr);
    if (ZazeZode::UI::UIButton* button = discardButton.Get()) {
        button->GetNode().SetActive(worn != nullptr);
    }
    // Keeps the screen alive over the frame's wait.
    std::shared_ptr<ZazeZode::UI::BaseScreen> self = SharedScreen();
    co_await Platform::NextFrame();
    // Rebuilt after the cards have had a frame with their new content and before the base show
    // begins.
    if (EquipmentInfoItem* card = newItem.Get()) card->RebuildLayout();
    if (EquipmentInfoItem* card = currentItem.Get()) card->RebuildLayout();
    // Not awaited, so this task can finish while the base show is still running.
    Platform::Forget(BaseScreenOf::Show(fast));
}

void NewEquipmentScreen::Confirm() {
    // Once per item: a second press, or a press after the item stopped being pending, would
    // put on nothing or another item.
    if (!IsPending()) return;
    // SetEquipment takes no item and acts on the manager's pending one, which the check above has
    // matched to this screen's.
    equipments_->SetEquipment();
    Platform::Forget(CloseCurrentScreen(false));
}

void NewEquipmentScreen::Discard() {
    if (!IsPending()) return;
    // After the check this is the same object as Params()->Equipment, so the worn item is not the
    // one removed.
    equipments_->RemoveEquipment(equipments_->GeneratedEquipment());
    Platform::Forget(CloseCurrentScreen(false));
}

}  // namespace Tarnwell::Game::UI::Equipments
