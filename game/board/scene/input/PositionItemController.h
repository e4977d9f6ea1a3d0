#pragma once
// The chosen board item from a tap to the end of its touch: a drag carries it over the field,
// lighting the slots of equal items, and its release goes to the first drop target it
// overlaps (slots in field order, then the bunker) or snaps back; a long press opens its
// information; a release without a drag clicks it.

#include <memory>
#include <vector>

#include "game/data/keys/MergeItemKey.h"
#include "game/data/merge/StatsType.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Vector2.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Platform {
class MessageBus;
class PhysicsWorld2D;
}  // namespace Platform

namespace Tarnwell::Game::Board {

class BaseEnterController;
class BaseItemController;
class BaseSlotController;
class ChooseSlotController;
class InputController;
class ItemsInfoRouter;
class MergeManager;

class PositionItemController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", PositionItemController, "Tarnwell.Runtime")

public:
    void Inject(Platform::IObjectResolver& resolver) override;

    // The drop targets of the current field, in the order a release asks them.
    void Init(std::vector<BaseEnterController*> controllers);
    void ChooseItem(BaseItemController& item, BaseSlotController* slot);
    // Forgets the chosen item and ends what was subscribed for it.
    void Dispose();

    BaseItemController* Item() const;
    bool IsEmpty() const { return Item() == nullptr; }
    bool IsDragging() const { return isDragging_; }
    bool IsPressing() const { return isPressing_; }
    Platform::Observable<ZazeZode::Game::StatsType> OnInteractiveTypeChanged() const {
        return onInteractiveTypeChanged_;
    }

    // The handlers of the touch input, public for the tests that drive them.
    void HandleDrag(Platform::Vector2 world);
    void HandleEnd(Platform::Vector2 world);
    void HandlePress();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void EnterTarget(BaseEnterController& target);
    void LightAvailableSlots(const ZazeZode::Game::MergeItemKey& itemKey);
    void Release(BaseItemController& item);

    std::shared_ptr<ChooseSlotController> chooseSlotController_;
    std::shared_ptr<InputController> touchController_;
    std::shared_ptr<MergeManager> mergeManager_;
    std::shared_ptr<ItemsInfoRouter> itemsInfoRouter_;
    std::shared_ptr<Platform::MessageBus> bus_;
    std::shared_ptr<Platform::PhysicsWorld2D> physics_;
    std::vector<Platform::ComponentRef<BaseEnterController>> enterControllers_;
    Platform::ComponentRef<BaseItemController> item_;
    Platform::ComponentRef<BaseSlotController> startSlot_;
    Platform::CompositeDisposable disp_;
    Platform::CompositeDisposable touches_;
    Platform::Subject<ZazeZode::Game::StatsType> onInteractiveTypeChanged_;
    bool isDragging_ = false;
    bool isPressing_ = false;
};

}  // namespace Tarnwell::Game::Board
