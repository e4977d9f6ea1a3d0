/*
 * Ties a slot id to an item view and the slot's decorations. Init gives the id, Inject the
 * optional managers, and SetItem or RemoveItem change the occupant that the queries report on.
 * Derived classes supply the release handling through TrySetItem and reach two of the managers by
 * the protected accessors.
 */
#pragma once
// A slot of the field as the player sees it: the view of the item standing in it, its
// background, its selection marker and its light, bound to one model slot.

#include <memory>

#include "game/board/model/slots/SlotId.h"
#include "game/board/scene/slots/BaseEnterController.h"
#include "game/data/keys/MergeItemKey.h"
#include "platform/canvas/SpriteRenderer.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/Transform.h"

namespace ZazeZode::Core {
class ITutorialManager;
}
namespace ZazeZode::Game {
class ItemChainsConfig;
}

namespace Tarnwell::Game::Board {

class ItemsInteractionsManager;
class SelectedStateController;
class SlotsManager;

class BaseSlotController : public BaseEnterController {
public:
    // Required; the item's node is moved under it, and its x scale is a factor of the item's
    // default scale.
    Platform::ComponentRef<Platform::Transform> itemParent;
    Platform::ComponentRef<SelectedStateController> selectedStateController;
    Platform::NodeRef lightAvailable;
    Platform::ComponentRef<Platform::SpriteRenderer> bgSpriteRenderer;
    Platform::AssetReference baseBgSprite;
    // Used while a station or a chest stands in the slot; with an empty key the earlier background
    // stays.
    Platform::AssetReference clickableBgSprite;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(SlotId slotId) { slotId_ = std::move(slotId); }
    void SetItem(BaseItemController* item);
    void RemoveItem();
    void ResetItemPosition();
    void SetLightState(const ZazeZode::Game::MergeItemKey& itemKey);
    void SetSelectedState(bool selected);
    // Kept for callers to read through IsSetProcess(); setting it blocks nothing in this class.
    void ChangeSetProcess(bool isSetProcess) { isSetProcess_ = isSetProcess; }
    void ViewInteractWithItem(BaseItemController& item);
    void HideInteractWithItem();

    const SlotId& GetSlotId() const { return slotId_; }
    BaseItemController* Item() const;
    // True also when the held item has been destroyed; it tells of the view only and doesn't ask
    // the model.
    bool IsEmpty() const { return Item() == nullptr; }
    bool IsSetProcess() const { return isSetProcess_; }
    bool IsLit() const;
    ZazeZode::Game::StatsType InteractiveType() const override;

    void OnTriggerEnter2D(Platform::Collider2D& other) override;
    void OnTriggerExit2D(Platform::Collider2D& other) override;

protected:
    // Null when nothing was resolved or Inject hasn't run, so derived classes have to check before
    // use.
    ItemsInteractionsManager* Interactions() const { return itemsInteractionsManager_.get(); }
    SlotsManager* Slots() const { return slotsManager_.get(); }

private:
    void SetBackground(const Platform::AssetReference& sprite);

    std::shared_ptr<ItemsInteractionsManager> itemsInteractionsManager_;
    std::shared_ptr<SlotsManager> slotsManager_;
    std::shared_ptr<ZazeZode::Core::ITutorialManager> tutorialManager_;
    std::shared_ptr<ZazeZode::Game::ItemChainsConfig> itemChainsConfig_;
    Platform::ComponentRef<BaseItemController> item_;
    SlotId slotId_;
    bool isSetProcess_ = false;
};

}  // namespace Tarnwell::Game::Board
