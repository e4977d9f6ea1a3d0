/*
 * Ties the item panel and the bunker bar to the board's slot selection and drag messages. Init
 * starts both widgets without waiting for them and then subscribes to the selection and to
 * StartDrag on the bus. Both paths end in SetScaleInfoPanel: a chosen item enlarges or shrinks the
 * container to selectedScale, while an empty slot or a drag brings it back to 1.
 */
#include "game/ui/mainscreen/MainInfoController.h"

#include "game/board/scene/input/ChooseSlotController.h"
#include "game/board/scene/input/StartDrag.h"
#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/MessageBus.h"
#include "platform/tween/TweenManager.h"

namespace Tarnwell::Game::UI::Main {

void MainInfoController::VisitFields(Platform::FieldVisitor& fields) {
    fields("itemInfoPanel", itemInfoPanel)("bunkerProgressController", bunkerProgressController);
    fields("container", container)("selectedScale", selectedScale);
    fields("scaleDuration", scaleDuration);
}

void MainInfoController::Inject(Platform::IObjectResolver& resolver) {
    bus_ = resolver.ResolveOptional<Platform::MessageBus>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void MainInfoController::Init(std::shared_ptr<Board::ChooseSlotController> chooseSlotController) {
    // Drops the handlers tied to the former selection controller before it is replaced, so a
    // repeated Init doesn't handle one choice twice.
    subscriptions_.Clear();
    chooseSlotController_ = std::move(chooseSlotController);
    if (BunkerProgressController* bar = bunkerProgressController.Get())
        Platform::Forget(bar->Init());
    if (Tarnwell::Game::UI::Main::ItemInfoPanel* panel = itemInfoPanel.Get()) {
        Platform::Forget(panel->Init());
    }
    if (chooseSlotController_) {
        subscriptions_.Add(chooseSlotController_->OnChooseSlot().Subscribe(
            [this](Board::BaseItemController* item) { SelectItem(item); }));
    }
    if (bus_) {
        subscriptions_.Add(
            bus_->Receive<Board::StartDrag>().Subscribe([this](const Board::StartDrag&) {
                // A drag resets just the scale; the panel keeps the item it was given.
                SetScaleInfoPanel({1.0f, 1.0f, 1.0f});
            }));
    }
}

void MainInfoController::SelectItem(Board::BaseItemController* item) {
    const bool selected = item != nullptr;
    if (Tarnwell::Game::UI::Main::ItemInfoPanel* panel = itemInfoPanel.Get()) {
        // A null item is passed on too, so the panel also learns that the selection is empty.
        Platform::Forget(panel->SelectItem(item));
    }
    SetScaleInfoPanel(selected ? selectedScale : Platform::Vector3{1.0f, 1.0f, 1.0f});
}

void MainInfoController::SetScaleInfoPanel(Platform::Vector3 scale) {
    // One scale tween at a time: an older one still running would pull the container towards its
    // own target.
    if (scaleTween_) {
        scaleTween_->Kill();
        scaleTween_.reset();
    }
    Platform::Transform* target = container.Get();
    if (target == nullptr) return;
    // Without a tween manager the scale jumps straight to its end value.
    if (!tweens_) {
        target->SetLocalScale(scale);
        return;
    }
    scaleTween_ = tweens_->ScaleTo(*target, scale, scaleDuration);
}

void MainInfoController::OnDestroy() {
    // The handlers capture this object, so they have to go before it does.
    subscriptions_.Clear();
    if (scaleTween_) scaleTween_->Kill();
}

}  // namespace Tarnwell::Game::UI::Main
