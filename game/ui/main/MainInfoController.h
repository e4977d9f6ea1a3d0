#pragma once

#include <memory>

#include "game/ui/main/BoardItemSeams.h"
#include "game/ui/main/BunkerProgressController.h"
#include "game/ui/main/ItemInfoPanel.h"
#include "game/ui/main/neighbours/MainFieldSeams.h"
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

    // Started by the board's field controller before it loads the field.
    void Init();
    void SelectItem(std::shared_ptr<const SelectedItem> item);
    void SetScaleInfoPanel(Platform::Vector3 scale);

    bool IsScaling() const { return scaleTween_ && scaleTween_->IsActive(); }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<IChooseSlotController> chooseSlotController_;
    std::shared_ptr<Platform::MessageBus> bus_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    std::shared_ptr<Platform::Tween> scaleTween_;
    Platform::CompositeDisposable subscriptions_;
};

}  // namespace Tarnwell::Game::UI::Main
