/*
 * Keeps the item views on the board in step with the slot model. Init maps slot ids to scene
 * controllers, starts a view for each filled slot and subscribes to the model's create, remove and
 * swap events, which the handlers below carry out through that map. Views load asynchronously, so
 * CreateItem has to check what still exists after its wait. Taps go the other way: a physics query
 * finds the item, and the item's id leads back to its slot. Inject must run before Init.
 */
#include "game/board/scene/field/FieldController.h"

#include <exception>

#include "core/contracts/audio/IAudioSystem.h"
#include "game/board/model/items/ItemStorageService.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/scene/bunker/BunkerController.h"
#include "game/board/scene/field/ItemSpawnController.h"
#include "game/board/scene/field/ItemViewCreator.h"
#include "game/board/scene/input/ChooseSlotController.h"
#include "game/board/scene/input/InputController.h"
#include "game/board/scene/input/PositionItemController.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/board/scene/slots/BaseSlotController.h"
#include "game/data/merge/components/SpawnAudioComponent.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/log/Log.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/PhysicsWorld2D.h"
#include "platform/tween/TweenManager.h"

namespace Tarnwell::Game::Board {

namespace {

// Built on first use, so it does not depend on the order in which statics of different files are
// initialised.
const std::string& Tag() {
    static const std::string tag = Platform::LogTag("FieldController");
    return tag;
}

}  // namespace

void FieldController::VisitFields(Platform::FieldVisitor& fields) {
    fields("itemSlotControllers", itemSlotControllers);
    fields("bunkerController", bunkerController);
    fields("bunkerProgressPosition", bunkerProgressPosition);
    fields("defaultSpawnAudioKey", defaultSpawnAudioKey);
    fields("peaceEquipmentViews", peaceEquipmentViews);
}

void FieldController::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
    slotsManager_ = resolver.ResolveOptional<SlotsManager>();
    itemStorageService_ = resolver.ResolveOptional<ItemStorageService>();
    touchController_ = resolver.ResolveOptional<InputController>();
    dragItemController_ = resolver.ResolveOptional<PositionItemController>();
    chooseItemController_ = resolver.ResolveOptional<ChooseSlotController>();
    itemSpawnController_ = resolver.ResolveOptional<ItemSpawnController>();
    audioSystem_ = resolver.ResolveOptional<ZazeZode::Core::IAudioSystem>();
    physics_ = resolver.ResolveOptional<Platform::PhysicsWorld2D>();
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
    // The name is given only when the world has no such layer yet; TryTapItem builds its mask from
    // this name.
    if (physics_ && physics_->NameToLayer("MergeItem") < 0) {
        physics_->SetLayerName(MergeItemLayer, "MergeItem");
    }
    // Without all three services no creator exists, and CreateItem then returns without making a
    // view.
    if (slotsManager_ && itemStorageService_ && resolver.IsRegistered<Platform::AssetManager>()) {
        creator_ = std::make_shared<ItemViewCreator>(resolver);
    }
}

// It can be run again: old subscriptions and the map are cleared first, or each model event would
// be handled twice.
void FieldController::Init() {
    if (!slotsManager_) return;
    disp_.Clear();
    slotControllersMap_.clear();
    std::vector<CreateItemInfo> initial;
    for (const SlotSaveData& slot : slotsManager_->FieldSlots()) {
        const auto index = static_cast<std::size_t>(slot.SlotId().Index);
        // With 5 controllers, indices 0 to 4 are usable; index 5 is logged and skipped. A negative
        // index turns into a huge value in the cast and fails the same test.
        BaseSlotController* controller =
            index < itemSlotControllers.size() ? itemSlotControllers[index].Get() : nullptr;
        if (controller == nullptr) {
            Platform::Log::Error(Tag() + "the field has no slot " + std::to_string(index));
            continue;
        }
        controller->Init(slot.SlotId());
        slotControllersMap_.emplace_back(slot.SlotId(), controller);
        if (!slot.IsEmpty()) initial.push_back(CreateItemInfo{slot.SlotId(), std::nullopt});
    }
    // Views are started only after the loop, because CreateItem looks up its slot in the finished
    // map.
    for (const CreateItemInfo& info : initial) Platform::Forget(CreateItem(info, true));
    for (const auto& reference : peaceEquipmentViews) {
        if (IWorldPeaceEquipmentView* view = reference.Get()) Platform::Forget(view->Init());
    }

    if (dragItemController_) {
        std::vector<BaseEnterController*> targets;
        for (const auto& [id, controller] : slotControllersMap_) targets.push_back(controller);
        // The bunker takes drops as well, so it joins the slots as a target.
        if (BunkerController* bunker = Bunker()) targets.push_back(bunker);
        dragItemController_->Init(std::move(targets));
    }

    if (touchController_) {
        disp_.Add(touchController_->OnTap().Subscribe(
            [this](Platform::Vector2 world) { TryTapItem(world); }));
    }
    disp_.Add(slotsManager_->OnRemoveItem().Subscribe(
        [this](const SlotsManager::RemoveItemEvent& removed) { RemoveItem(removed.first); }));
    disp_.Add(slotsManager_->OnCreateItem().Subscribe(
        [this](const CreateItemInfo& info) { Platform::Forget(CreateItem(info, false)); }));
    disp_.Add(slotsManager_->OnSwapItem().Subscribe(
        [this](const SlotsManager::SwapItemEvent& swap) { SwapItems(swap.first, swap.second); }));
}

void FieldController::OnDestroy() {
    disp_.Dispose();
}

BunkerController* FieldController::Bunker() const {
    return bunkerController.Get();
}

// Finds only slots that the last Init mapped, so callers have to expect null.
BaseSlotController* FieldController::SlotController(const SlotId& slotId) const {
    for (const auto& [id, controller] : slotControllersMap_) {
        if (id == slotId) return controller;
    }
    return nullptr;
}

Platform::Vector3 FieldController::BunkerProgressPosition() const {
    const Platform::Transform* anchor = bunkerProgressPosition.Get();
    // Without an anchor the field's own position serves.
    return anchor != nullptr ? anchor->Position() : GetTransform().Position();
}

void FieldController::TryTapItem(Platform::Vector2 world) {
    if (!physics_) return;
    // The direction is zero, so despite the length of 100 the query stays on the tapped point. The
    // mask limits it to item colliders.
    const Platform::RaycastHit2D hit = physics_->Raycast(world, Platform::Vector2{0.0f, 0.0f},
                                                         100.0f, physics_->GetMask({"MergeItem"}));
    // The collider may sit on a child node of the item, hence the search upwards.
    BaseItemController* item =
        hit ? hit.collider->GetComponentInParent<BaseItemController>(true) : nullptr;
    if (item == nullptr) {
        // A tap that meets no item passes null on as the choice.
        if (chooseItemController_) chooseItemController_->ChooseItem(nullptr);
        return;
    }
    // The slots manager is not checked here because the tap subscription is made only after Init
    // has found one.
    BaseSlotController* slot = SlotController(slotsManager_->GetSlotIdByItemId(item->Id()));
    if (dragItemController_) dragItemController_->ChooseItem(*item, slot);
}

// Goes through the scene's own slot list rather than the map, so it also works before Init. An
// item whose view is still loading is not found.
BaseItemController* FieldController::GetItemById(const std::string& itemId) const {
    for (const auto& reference : itemSlotControllers) {
        const BaseSlotController* slot = reference.Get();
        BaseItemController* item = slot != nullptr ? slot->Item() : nullptr;
        if (item != nullptr && item->Id() == itemId) return item;
    }
    return nullptr;
}

Platform::Transform* FieldController::GetSlotTransform(const SlotId& slotId) const {
    BaseSlotController* slot = SlotController(slotId);
    return slot != nullptr ? &slot->GetTransform() : nullptr;
}

void FieldController::SetActiveFields(bool active) {
    for (const auto& [id, controller] : slotControllersMap_)
        controller->GetNode().SetActive(active);
}

void FieldController::Dispose() {
    if (BunkerController* bunker = Bunker()) bunker->Dispose();
}

// Loads one view and puts it in its slot. Every exit after the wait has to leave the pending
// count, the slot's block and the loaded view in order.
Platform::Task<> FieldController::CreateItem(CreateItemInfo info, bool initialSpawn) {
    if (!creator_) co_return;
    // The slot takes no drop while its new view loads: the view would find its item gone.
    if (BaseSlotController* target = SlotController(info.TargetSlotId); !initialSpawn && target) {
        target->ChangeSetProcess(true);
    }
    // Nothing strong is held across the load: a run that ends while it waits frees all.
    std::weak_ptr<Platform::Component> self = weak_from_this();
    ItemViewCreator* creator = creator_.get();
    ++pendingViews_;
    BaseItemController* item = nullptr;
    std::string failure;
    try {
        item = co_await creator->CreateItem(info.TargetSlotId, *GetNode().GetScene());
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Checked before any member is touched: the component may be gone, so the pending count is
    // left alone and a view that arrived late is destroyed directly instead of going back to the
    // creator.
    if (self.expired() || IsDestroyed()) {
        if (item != nullptr && !item->GetNode().IsDestroyed()) Platform::Destroy(item->GetNode());
        co_return;
    }
    --pendingViews_;
    // A failed load comes through here too, so the count drops and the slot is freed just as for
    // an empty result.
    if (!failure.empty()) Platform::Log::Error(Tag() + failure);
    // Looked up anew, since Init may have rebuilt the map during the load.
    BaseSlotController* target = SlotController(info.TargetSlotId);
    if (item == nullptr) {
        // Lifts the block set before the load, or the slot would go on refusing drops.
        if (target != nullptr && !initialSpawn) target->ChangeSetProcess(false);
        co_return;
    }
    if (target == nullptr) {
        // The slot is no longer mapped, so the view has nowhere to go and is handed back.
        creator->Release(*item);
        co_return;
    }
    BaseSlotController* source = info.SourceSlotId ? SlotController(*info.SourceSlotId) : nullptr;
    if (itemSpawnController_) {
        itemSpawnController_->SpawnItem(*item, *target, source);
    } else {
        // Without a spawn controller the view appears in place at once and the block ends here.
        target->SetItem(item);
        target->ChangeSetProcess(false);
    }
    // Filling the board at the start stays silent.
    if (!initialSpawn) PlaySpawnAudio(item);
}

void FieldController::RemoveItem(const SlotId& slotId) {
    BaseSlotController* slot = SlotController(slotId);
    if (slot == nullptr) return;
    if (BaseItemController* item = slot->Item(); item != nullptr && creator_) {
        // The view is released while the slot still knows it; without a creator the slot is only
        // emptied.
        creator_->Release(*item);
    }
    slot->RemoveItem();
}

// Puts the first slot's item into the second and sends the one it displaces back. Both items are
// read up front, because SetItem on the target replaces what it holds.
void FieldController::SwapItems(const SlotId& first, const SlotId& second) {
    BaseSlotController* from = SlotController(first);
    BaseSlotController* to = SlotController(second);
    if (from == nullptr || to == nullptr) return;
    BaseItemController* dragged = from->Item();
    BaseItemController* other = to->Item();
    to->SetItem(dragged);
    if (other != nullptr && other != dragged) {
        // Detached from its slot so that it can travel on its own to the other one.
        other->GetNode().SetParent(nullptr, true);
        // References rather than plain pointers go into the callback, since the slot may be
        // destroyed before the move ends.
        Platform::ComponentRef<BaseItemController> moving(other);
        Platform::ComponentRef<BaseSlotController> home(from);
        auto arrive = [moving, home] {
            BaseSlotController* slot = home.Get();
            if (slot != nullptr) slot->SetItem(moving.Get());
        };
        if (tweens_) {
            tweens_->MoveTo(other->GetTransform(), from->GetTransform().Position(), 0.05)
                ->OnComplete(arrive);
        } else {
            // Without a tween manager the displaced item is placed at once, so the slot is filled
            // either way.
            arrive();
        }
    } else {
        // For a move into an empty slot nothing comes back, so the source is cleared.
        from->SetItem(nullptr);
    }
    PlaySpawnAudio(from->Item());
}

void FieldController::PlaySpawnAudio(const BaseItemController* item) {
    if (item == nullptr || !audioSystem_) return;
    const ZazeZode::Game::MergeItemData* data = item->Data();
    const auto* spawn =
        data != nullptr ? data->GetComponent<ZazeZode::Game::SpawnAudioComponent>() : nullptr;
    // The item's own spawn sound wins; an item without data or without that component gets the
    // field's default.
    audioSystem_->Play(spawn != nullptr ? spawn->SpawnAudio : defaultSpawnAudioKey, 1.0f, 1.0f);
}

}  // namespace Tarnwell::Game::Board
