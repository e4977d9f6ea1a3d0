/*
 * Holds the view of one item and passes hover, selection and light changes on to it or to the
 * slot's own parts. SetItem and RemoveItem change the reference, and the other methods read it
 * through Item(), which hides a destroyed item. Trigger contacts reach the held item first and
 * then the base class, which sets the overlap flag and raises the event. Nothing here changes the
 * slots manager; it is only handed to derived classes.
 */
#include "game/board/scene/slots/BaseSlotController.h"

#include "core/contracts/tutorial/ITutorialManager.h"
#include "game/board/model/interactions/ItemsInteractionsManager.h"
#include "game/board/model/slots/SlotsManager.h"
#include "game/board/scene/items/BaseItemController.h"
#include "game/board/scene/items/BaseStationController.h"
#include "game/board/scene/items/ChestItemController.h"
#include "game/board/scene/slots/SelectedStateController.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::Board {

using ZazeZode::Game::StatsType;

void BaseSlotController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("itemParent", itemParent);
    fields("selectedStateController", selectedStateController);
    fields("lightAvailable", lightAvailable);
    fields("bgSpriteRenderer", bgSpriteRenderer);
    fields("baseBgSprite", baseBgSprite)("clickableBgSprite", clickableBgSprite);
}

void BaseSlotController::Inject(Platform::IObjectResolver& resolver) {
    itemsInteractionsManager_ = resolver.ResolveOptional<ItemsInteractionsManager>();
    slotsManager_ = resolver.ResolveOptional<SlotsManager>();
    tutorialManager_ = resolver.ResolveOptional<ZazeZode::Core::ITutorialManager>();
    itemChainsConfig_ = resolver.ResolveOptional<ZazeZode::Game::ItemChainsConfig>();
}

BaseItemController* BaseSlotController::Item() const {
    BaseItemController* item = item_.Get();
    // A destroyed item counts as none, so the slot reads as empty even if RemoveItem was never
    // called.
    return item != nullptr && !item->IsDestroyed() ? item : nullptr;
}

StatsType BaseSlotController::InteractiveType() const {
    BaseItemController* item = Item();
    return item != nullptr ? item->InteractiveType() : StatsType::None;
}

void BaseSlotController::OnTriggerEnter2D(Platform::Collider2D& other) {
    if (BaseItemController* item = Item()) {
        if (BaseItemController* dragged = DraggedItemOf(other))
            item->ViewInteractWithItem(*dragged);
    }
    // Comes last, so the held item has been told of the dragged one before subscribers of the
    // enter event run.
    BaseEnterController::OnTriggerEnter2D(other);
}

void BaseSlotController::OnTriggerExit2D(Platform::Collider2D& other) {
    if (BaseItemController* item = Item()) item->HideInteractWithItem();
    BaseEnterController::OnTriggerExit2D(other);
}

void BaseSlotController::SetItem(BaseItemController* item) {
    item_ = item;
    // A dynamic_cast of null gives null, so a null item falls to the base background; stations and
    // chests get the clickable one.
    const bool clickable = dynamic_cast<BaseStationController*>(item) != nullptr ||
                           dynamic_cast<ChestItemController*>(item) != nullptr;
    SetBackground(clickable ? clickableBgSprite : baseBgSprite);
    if (item == nullptr) return;
    Platform::Transform* parent = itemParent.Get();
    if (parent != nullptr) item->GetNode().SetParent(&parent->GetNode(), false);
    // The parent's x scale stands for both axes: a parent at 0.5 and a base scale of 1.2 give 0.6
    // for x and y, with z left at 1.
    const float scale = (parent != nullptr ? parent->LocalScale().x : 1.0f) * item->BaseScale();
    item->SetDefaultScale(Platform::Vector3(scale, scale, 1.0f));
    // Has to follow the change of parent, since the zero position is local to the new one.
    ResetItemPosition();
    item->SetItemInSlot();
}

void BaseSlotController::RemoveItem() {
    // Only the reference is dropped: the item's node is neither moved nor destroyed here.
    item_ = nullptr;
    SetBackground(baseBgSprite);
}

void BaseSlotController::ResetItemPosition() {
    if (BaseItemController* item = Item()) {
        item->GetTransform().SetLocalPosition(Platform::Vector3::Zero());
    }
}

void BaseSlotController::SetLightState(const ZazeZode::Game::MergeItemKey& itemKey) {
    bool lit = false;
    BaseItemController* item = Item();
    // Only an item of exactly this kind can light the slot, and only when the key occurs in one of
    // the chains. In all other cases the light goes off, so a key that doesn't match clears it.
    if (item != nullptr && item->DataId() == itemKey && itemChainsConfig_) {
        for (const auto& chain : itemChainsConfig_->ItemChains) {
            for (const auto& key : chain.Keys) {
                if (key == itemKey) lit = true;
            }
        }
    }
    if (Platform::Node* light = lightAvailable.Get()) light->SetActive(lit);
}

bool BaseSlotController::IsLit() const {
    const Platform::Node* light = lightAvailable.Get();
    return light != nullptr && light->ActiveSelf();
}

void BaseSlotController::SetSelectedState(bool selected) {
    if (SelectedStateController* marker = selectedStateController.Get()) {
        marker->SetSelectedState(selected);
    }
}

void BaseSlotController::ViewInteractWithItem(BaseItemController& item) {
    if (BaseItemController* own = Item()) own->ViewInteractWithItem(item);
}

void BaseSlotController::HideInteractWithItem() {
    if (BaseItemController* own = Item()) own->HideInteractWithItem();
}

void BaseSlotController::SetBackground(const Platform::AssetReference& sprite) {
    Platform::SpriteRenderer* background = bgSpriteRenderer.Get();
    // An empty sprite key leaves the present background as it is.
    if (background != nullptr && !sprite.Key().empty()) background->SetSpriteReference(sprite);
}

}  // namespace Tarnwell::Game::Board
