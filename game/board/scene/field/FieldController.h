#pragma once
// One loaded field: binds the template's slot controllers to the model's slots, shows every
// item the model places (flying in from the slot it came from), releases the views of removed
// items, animates swaps, and turns taps into the chosen item of the drag.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/keys/AudioKey.h"
#include "game/board/model/slots/CreateItemInfo.h"
#include "game/board/model/slots/SlotId.h"
#include "game/board/scene/field/IWorldPeaceEquipmentView.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector2.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"

namespace Platform {
class PhysicsWorld2D;
class TweenManager;
}  // namespace Platform
namespace ZazeZode::Core {
class IAudioSystem;
}

namespace Tarnwell::Game::Board {

class BaseItemController;
class BaseSlotController;
class BunkerController;
class ChooseSlotController;
class InputController;
class ItemSpawnController;
class ItemStorageService;
class ItemViewCreator;
class PositionItemController;
class SlotsManager;

class FieldController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", FieldController, "Tarnwell.Runtime")

public:
    // The layer of the items' tap colliders.
    static constexpr int MergeItemLayer = 8;

    // Element i shows the slot of index i.
    std::vector<Platform::ComponentRef<BaseSlotController>> itemSlotControllers;
    Platform::ComponentRef<BunkerController> bunkerController;
    Platform::ComponentRef<Platform::Transform> bunkerProgressPosition;
    ZazeZode::Core::AudioKey defaultSpawnAudioKey;
    // The bunker-equipment slots' pieces beside the bunker, started in this order.
    std::vector<Platform::ComponentRef<IWorldPeaceEquipmentView>> peaceEquipmentViews;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init();
    // The tap handler: chooses the item under the point, or clears the selection.
    void TryTapItem(Platform::Vector2 world);

    BaseItemController* GetItemById(const std::string& itemId) const;
    Platform::Transform* GetSlotTransform(const SlotId& slotId) const;
    void SetActiveFields(bool active);
    void Dispose();

    BaseSlotController* SlotController(const SlotId& slotId) const;
    // In the order of the model's slots.
    const std::vector<std::pair<SlotId, BaseSlotController*>>& SlotControllers() const {
        return slotControllersMap_;
    }
    BunkerController* Bunker() const;
    Platform::Vector3 BunkerProgressPosition() const;
    // Item views still loading.
    int PendingViews() const { return pendingViews_; }

protected:
    void OnDestroy() override;

private:
    Platform::Task<> CreateItem(CreateItemInfo info, bool initialSpawn);
    void RemoveItem(const SlotId& slotId);
    void SwapItems(const SlotId& first, const SlotId& second);
    void PlaySpawnAudio(const BaseItemController* item);

    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<SlotsManager> slotsManager_;
    std::shared_ptr<ItemStorageService> itemStorageService_;
    std::shared_ptr<InputController> touchController_;
    std::shared_ptr<PositionItemController> dragItemController_;
    std::shared_ptr<ChooseSlotController> chooseItemController_;
    std::shared_ptr<ItemSpawnController> itemSpawnController_;
    std::shared_ptr<ZazeZode::Core::IAudioSystem> audioSystem_;
    std::shared_ptr<Platform::PhysicsWorld2D> physics_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    std::shared_ptr<ItemViewCreator> creator_;
    std::vector<std::pair<SlotId, BaseSlotController*>> slotControllersMap_;
    Platform::CompositeDisposable disp_;
    int pendingViews_ = 0;
};

}  // namespace Tarnwell::Game::Board
