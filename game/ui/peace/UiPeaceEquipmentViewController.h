/*
 * Ties a slot picture to a screen's lifetime: the base class gets its container and SetView from
 * here, while Init adds the subscription that repeats the update.
 */
#pragma once

#include <memory>

#include "game/ui/main/SkeletonOrImageController.h"
#include "game/ui/peace/BasePeaceEquipmentViewController.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "ui/screens/ScreenDisposables.h"

namespace Tarnwell::Game::UI::Peace {

// The slot's piece in a screen's bunker picture, changed as pieces are placed while the
// screen is shown.
class UiPeaceEquipmentViewController final : public BasePeaceEquipmentViewController {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", UiPeaceEquipmentViewController, "Tarnwell.Game")

public:
    Platform::NodeRef container;
    Platform::ComponentRef<Main::SkeletonOrImageController> view;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Null when the reference is not set.
    Platform::Node* Container() const override { return container.Get(); }
    Platform::Task<> Init() override;
    // Does nothing when no view component is set; otherwise it completes once the view's own Init
    // has.
    Platform::Task<> SetView(Platform::AssetReference reference) override;

private:
    // Resolved as optional, so it may be null, and Init then skips the subscription.
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
};

}  // namespace Tarnwell::Game::UI::Peace
