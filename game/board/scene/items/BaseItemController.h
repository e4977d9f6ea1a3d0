#pragma once
// One board item as the player sees it: its instance id and kind, its art (made from the
// kind's view template), its colliders and small widgets, and what it does when clicked,
// dragged, or met by another dragged item. Each kind of item derives it.

#include <memory>
#include <string>
#include <vector>

#include "game/data/keys/MergeItemKey.h"
#include "game/data/merge/MergeItemData.h"
#include "game/data/merge/StatsType.h"
#include "platform/assets/AssetHandle.h"
#include "platform/async/Task.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/physics2d/Collider2D.h"

namespace Platform {
class AssetManager;
class Node;
class Prefab;
}  // namespace Platform

namespace Tarnwell::Game::UI::Main {
class ItemLevelController;
}

namespace Tarnwell::Game::Board {

class BaseItemViewController;
class IItemStorageService;
class ItemTriggerController;

class BaseItemController : public Platform::Component {
public:
    Platform::ComponentRef<ItemTriggerController> triggerController;
    Platform::ComponentRef<UI::Main::ItemLevelController> itemLevelController;
    Platform::ComponentRef<Platform::Transform> viewContainer;
    Platform::ComponentRef<Platform::Transform> alertParent;
    Platform::ComponentRef<Platform::Collider2D> dragCollider;
    Platform::ComponentRef<Platform::Collider2D> triggerCollider;
    // Kept at world scale 1 whatever the slot's scale.
    std::vector<Platform::ComponentRef<Platform::Transform>> viewElements;
    float baseScale = 0.8f;
    bool canPressAction = false;
    Platform::Vector3 offset;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // The interaction a dragged item meets over this one.
    virtual ZazeZode::Game::StatsType InteractiveType() const = 0;
    // Sets the item up and makes its art; ends once the art shows its picture.
    virtual Platform::Task<> Init(std::string itemId, const ZazeZode::Game::MergeItemData& data);
    virtual void OnClick() = 0;
    // The picture the art shows: the kind's view asset unless a kind chooses another.
    virtual Platform::AssetReference GetViewAsset() const;
    virtual void ViewInteractWithItem(BaseItemController& /*dragged*/) {}
    virtual void HideInteractWithItem() {}

    void StartDrag();
    void EndDrag();
    // A type other than None applies only when the kind has a stats component of that type,
    // unless ignoreAvailableStats.
    void ChangeInteractionType(ZazeZode::Game::StatsType type, bool ignoreAvailableStats);
    // Only the first placement fixes the scale.
    void SetDefaultScale(Platform::Vector3 scale);
    void SetItemInSlot();
    // Before the view is released: running alerts among its children stop.
    void BeforeRelease();

    const std::string& Id() const { return id_; }
    const ZazeZode::Game::MergeItemData* Data() const { return data_; }
    ZazeZode::Game::MergeItemKey DataId() const;
    float BaseScale() const { return baseScale; }
    Platform::Vector3 DefaultScale() const { return defaultScale_; }
    Platform::Vector3 Offset() const { return offset; }
    Platform::Transform* AlertParent() const { return alertParent.Get(); }
    bool CanPressAction() const { return canPressAction; }
    bool IsWasInSlot() const { return isWasInSlot_; }
    BaseItemViewController* ViewController() const;

protected:
    Platform::IObjectResolver* Resolver() const { return resolver_; }
    IItemStorageService* ItemStorage() const { return itemStorageService_.get(); }
    void OnDestroy() override;

private:
    void SetTapEnabled(bool enabled);
    Platform::Task<BaseItemViewController*> MakeView(const ZazeZode::Game::MergeItemData& data);

    std::shared_ptr<IItemStorageService> itemStorageService_;
    std::shared_ptr<Platform::AssetManager> assets_;
    Platform::IObjectResolver* resolver_ = nullptr;
    Platform::ComponentRef<BaseItemViewController> viewController_;
    Platform::AssetHandle<Platform::Prefab> viewTemplate_;
    bool isWasInSlot_ = false;
    Platform::Vector3 defaultScale_ = Platform::Vector3::One();
    const ZazeZode::Game::MergeItemData* data_ = nullptr;
    std::string id_;
};

}  // namespace Tarnwell::Game::Board
