/*
 * Carries one chosen item through its touch. ChooseItem stores the item and its start slot and
 * subscribes to the drop targets; the drag and press handlers act on that item and return at once
 * without one. HandleEnd settles the outcome and calls Dispose. Item, slot and targets are held as
 * component references and looked up again after calls that may have destroyed or replaced them.
 */
#include "game/board/scene/input/PositionItemController.h"

#include "game/board/model/merge/MergeManager.h"
#include "game/board/scene/helpers/ItemsInfoRouter.h"
#include "game/board/scene/input/ChooseSlotController.h"
#include "game/board/scene/input/EndDrag.h"
#include "game/board/scene/input/InputController.h"
#include "game/board/scene/input/StartDrag.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/board/scene/slots/BaseEnterController.h"
#include "game/board/scene/slots/BaseSlotController.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/reactive/MessageBus.h"

namespace Tarnwell::Game::Board {

void PositionItemController::Inject(Platform::IObjectResolver& resolver) {
    chooseSlotController_ = resolver.ResolveOptional<ChooseSlotController>();
    touchController_ = resolver.ResolveOptional<InputController>();
    mergeManager_ = resolver.ResolveOptional<MergeManager>();
    itemsInfoRouter_ = resolver.ResolveOptional<ItemsInfoRouter>();
    bus_ = resolver.ResolveOptional<Platform::MessageBus>();
    physics_ = resolver.ResolveOptional<Platform::PhysicsWorld2D>();
}

void PositionItemController::Start() {
    if (!touchController_) return;
    // Cleared first, so that each touch event keeps a single handler here even if this runs again.
    touches_.Clear();
    touches_.Add(touchController_->OnDrag().Subscribe(
        [this](Platform::Vector2 world) { HandleDrag(world); }));
    touches_.Add(
        touchController_->OnEnd().Subscribe([this](Platform::Vector2 world) { HandleEnd(world); }));
    touches_.Add(touchController_->OnPress().Subscribe([this] { HandlePress(); }));
}

void PositionItemController::OnDestroy() {
    touches_.Clear();
    Dispose();
}

void PositionItemController::Init(std::vector<BaseEnterController*> controllers) {
    enterControllers_.clear();
    for (BaseEnterController* controller : controllers) enterControllers_.emplace_back(controller);
}

BaseItemController* PositionItemController::Item() const {
    return item_.Get();
}

void PositionItemController::ChooseItem(BaseItemController& item, BaseSlotController* slot) {
    startSlot_ = slot;
    item_ = &item;
    for (const auto& reference : enterControllers_) {
        BaseEnterController* target = reference.Get();
        if (target == nullptr) continue;
        // The handlers keep a component reference instead of the raw pointer and look up the item
        // when the event comes, since target or item may be gone by then.
        Platform::ComponentRef<BaseEnterController> held(target);
        disp_.Add(target->OnExitItem().Subscribe([this, held] {
            BaseEnterController* exited = held.Get();
            BaseItemController* chosen = item_.Get();
            if (exited != nullptr && chosen != nullptr) exited->ExitItem(*chosen);
        }));
        disp_.Add(target->OnEnterItem().Subscribe([this, held] {
            if (BaseEnterController* entered = held.Get()) EnterTarget(*entered);
        }));
    }
    // Comes last, so observers of the slot choice already find the item stored here.
    if (chooseSlotController_) chooseSlotController_->ChooseItem(slot);
}

void PositionItemController::EnterTarget(BaseEnterController& target) {
    BaseItemController* chosen = item_.Get();
    if (chosen == nullptr) return;
    target.EnterItem(*chosen);
    const ZazeZode::Game::StatsType type = target.InteractiveType();
    // EnterItem may have ended the item, so it is looked up again. Passing false leaves the item's
    // look alone when its kind has no stats of this type; the type is announced either way.
    if (BaseItemController* still = item_.Get()) still->ChangeInteractionType(type, false);
    onInteractiveTypeChanged_.OnNext(type);
}

void PositionItemController::HandlePress() {
    BaseItemController* chosen = item_.Get();
    if (chosen == nullptr) return;
    // Tells HandleEnd that the touch was a hold, so its release does not also click the item. A
    // drag clears the mark.
    isPressing_ = true;
    if (itemsInfoRouter_) itemsInfoRouter_->OpenControllerInfo(*chosen);
}

void PositionItemController::HandleDrag(Platform::Vector2 world) {
    BaseItemController* chosen = item_.Get();
    if (chosen == nullptr) return;
    isPressing_ = false;
    if (!isDragging_) {
        isDragging_ = true;
        chosen->StartDrag();
        if (bus_) bus_->Publish(StartDrag{chosen});
        LightAvailableSlots(chosen->DataId());
        // Publishing and lighting run code outside this class that may end the item, so it is read
        // again before it is moved.
        chosen = item_.Get();
        if (chosen == nullptr) return;
    }
    chosen->GetTransform().SetPosition(Platform::Vector3(world.x, world.y, 0.0f));
}

// Offers the key to the slots among the targets, leaving out the start slot and a slot that holds
// the dragged item itself. For a kind of maximum grade it does so only if the chain still has an
// available item of that grade.
void PositionItemController::LightAvailableSlots(const ZazeZode::Game::MergeItemKey& itemKey) {
    if (mergeManager_ && mergeManager_->IsMaxGrade(itemKey.ToString())) {
        const ZazeZode::Game::ItemChainData* chain = mergeManager_->GetItemChain(itemKey);
        if (chain == nullptr || !mergeManager_->HasAvailableMaxItemInGrade(*chain)) return;
    }
    const BaseItemController* dragged = item_.Get();
    const BaseSlotController* start = startSlot_.Get();
    for (const auto& reference : enterControllers_) {
        auto* slot = dynamic_cast<BaseSlotController*>(reference.Get());
        if (slot == nullptr || slot == start) continue;
        const BaseItemController* held = slot->Item();
        // The ids are instance ids, so another item of the same kind still gets the light call,
        // and so does an empty slot.
        if (held == nullptr || dragged == nullptr || held->Id() != dragged->Id()) {
            slot->SetLightState(itemKey);
        }
    }
}

// A drag is handed to Release, a hold without a drag only drops its mark, and a plain tap clicks.
// Dispose has to come last, because Release still reads item_ and startSlot_.
void PositionItemController::HandleEnd(Platform::Vector2 /*world*/) {
    if (BaseItemController* chosen = item_.Get()) {
        if (isDragging_) {
            if (isPressing_) {
                isPressing_ = false;
            } else {
                Release(*chosen);
            }
        } else if (isPressing_) {
            isPressing_ = false;
        } else {
            chosen->OnClick();
        }
    }
    Dispose();
}

void PositionItemController::Release(BaseItemController& item) {
    LightAvailableSlots(ZazeZode::Game::MergeItemKey());
    isDragging_ = false;
    // Overlaps are found at physics steps; the release goes by where the item is now.
    if (physics_) physics_->Step();
    BaseEnterController* target = nullptr;
    for (const auto& reference : enterControllers_) {
        BaseEnterController* candidate = reference.Get();
        // The first target that answers true wins: if the second and third of three both would,
        // the second gets the item and the third is not asked.
        if (candidate != nullptr && candidate->IsTrySetItem()) {
            target = candidate;
            break;
        }
    }
    // The item may be gone once a target took it (merged or fed).
    Platform::ComponentRef<BaseItemController> dragged(&item);
    BaseSlotController* selected = nullptr;
    if (target != nullptr) {
        // A refused item goes back to its start slot, yet the target stays the one selected below.
        // A target that is not a slot gives null from the cast, which clears the selection.
        if (!target->TrySetItem(item)) {
            if (BaseSlotController* start = startSlot_.Get()) start->ResetItemPosition();
        }
        selected = dynamic_cast<BaseSlotController*>(target);
    } else if (BaseSlotController* start = startSlot_.Get()) {
        start->ResetItemPosition();
    }
    if (chooseSlotController_) chooseSlotController_->ChooseItem(selected);
    // Goes through the reference because the item parameter may no longer exist here; the message
    // below is published even then.
    if (BaseItemController* still = dragged.Get()) still->EndDrag();
    if (bus_) bus_->Publish(EndDrag{});
}

// Ends the enter and exit subscriptions made for this item. The touch subscriptions in touches_
// stay, so the next chosen item is served without another Start.
void PositionItemController::Dispose() {
    item_ = nullptr;
    startSlot_ = nullptr;
    disp_.Clear();
}

}  // namespace Tarnwell::Game::Board
