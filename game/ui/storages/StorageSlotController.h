/*
 * Declares a place that its screen drives through Init and listens to through two observables.
 * State flows in as a key, an availability flag and a view, and presses flow out as a taken key or
 * a locked signal. The place does not change its own key after a press; it waits for the next
 * Init.
 */
#pragma once

#include <optional>

#include "game/data/keys/MergeItemKey.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/ui/main/UIItemViewController.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// One place of a storage: empty, holding an item (a press takes it out) or locked (a press
// says so).
class StorageSlotController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", StorageSlotController, "Tarnwell.Game")

public:
    Platform::NodeRef lockIcon;
    Platform::ComponentRef<Main::UIItemViewController> itemView;
    Platform::ComponentRef<Platform::CanvasImage> bgImage;
    Platform::ColorF availableColor = Platform::ColorF::White();
    // Half-bright opaque grey against the white of an open place; both are defaults that the
    // visited fields can replace.
    Platform::ColorF lockColor{0.5F, 0.5F, 0.5F, 1.0F};
    Platform::ComponentRef<ZazeZode::UI::UIButton> itemButton;

    void VisitFields(Platform::FieldVisitor& fields) override;

    // No key means an empty place and a null view hides the picture. The two are independent, and
    // the view is not stored.
    void Init(std::optional<ZazeZode::Game::MergeItemKey> key, bool available,
              const ZazeZode::Game::MergeItemViewComponent* view);
    void OnClick();

    Platform::Observable<ZazeZode::Game::MergeItemKey> OnTakeItem() const {
        // Handed out as an observable, so that listeners can subscribe while publishing stays with
        // the place.
        return onTakeItem_.AsObservable();
    }
    Platform::Observable<void> OnLockedSlot() const { return onLockedSlot_.AsObservable(); }
    const std::optional<ZazeZode::Game::MergeItemKey>& ItemKey() const { return itemKey_; }
    bool IsAvailable() const { return isAvailable_; }

protected:
    // The press handler captures a plain this, so its subscription must end with the component.
    void OnDestroy() override { disp_.Clear(); }

private:
    std::optional<ZazeZode::Game::MergeItemKey> itemKey_;
    // Locked until the first Init says otherwise.
    bool isAvailable_ = false;
    Platform::CompositeDisposable disp_;
    Platform::Subject<ZazeZode::Game::MergeItemKey> onTakeItem_;
    Platform::Subject<void> onLockedSlot_;
};

}  // namespace Tarnwell::Game::UI
