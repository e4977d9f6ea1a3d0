#pragma once

#include <memory>

#include "game/ui/main/ItemInfoPanel.h"
#include "game/ui/mainscreen/BunkerProgressController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/tween/Tween.h"
#include "platform/types/TypeName.h"

namespace Platform {
class MessageBus;
class TweenManager;
}  // namespace Platform
namespace Tarnwell::Game::Board {
class BaseItemController;
class ChooseSlotController;
}  // namespace Tarnwell::Game::Board

namespace Tarnwell::Game::UI::Main {

// The block over the bunker: the bunker's level bar and the selected item's panel. Selecting
// an item grows it, clearing the selection or starting a drag shrinks it back.
class MainInfoController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", MainInfoController, "Tarnwell.Game")

public:
    Platform::ComponentRef<Tarnwell::Game::UI::Main::ItemInfoPanel> itemInfoPanel;
    Platform::ComponentRef<BunkerProgressController> bunkerProgressController;
    Platform::ComponentRef<Platform::Transform> container;
    Platform::Vector3 selectedScale{1.1f, 1.1f, 1.0f};
    float scaleDuration = 0.2f;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Tarnwell::Game::UI::Main::ItemInfoPanel* ItemInfoPanel() const { return itemInfoPanel.Get(); }

    // Started before the board loads its field; the selection is the board scene's.
    void Init(std::shared_ptr<Board::ChooseSlotController> chooseSlotController);
    // Null clears the selection.
    void SelectItem(Board::BaseItemController* item);
    void SetScaleInfoPanel(Platform::Vector3 scale);

    bool IsScaling() const { return scaleTween_ && scaleTween_->IsActive(); }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Board::ChooseSlotController> chooseSlotController_;
    std::shared_ptr<Platform::MessageBus> bus_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    std::shared_ptr<Platform::Tween> scaleTween_;
    Platform::CompositeDisposable subscriptions_;
};

}  // namespace Tarnwell::Game::UI::Main
