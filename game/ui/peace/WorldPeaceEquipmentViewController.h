#pragma once

#include "game/board/scene/field/IWorldPeaceEquipmentView.h"
#include "game/ui/main/SkeletonOrSpriteController.h"
#include "game/ui/peace/BasePeaceEquipmentViewController.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"

namespace Tarnwell::Game::UI::Peace {

// The slot's piece on the board, beside the bunker; it follows the slot for as long as the
// board shows it, a piece taken out of the slot included, so none is left standing there.
class WorldPeaceEquipmentViewController final : public BasePeaceEquipmentViewController,
                                                public Board::IWorldPeaceEquipmentView {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", WorldPeaceEquipmentViewController, "Tarnwell.Game")

public:
    Platform::NodeRef container;
    Platform::ComponentRef<Main::SkeletonOrSpriteController> view;

    void VisitFields(Platform::FieldVisitor& fields) override;

    Platform::Node* Container() const override { return container.Get(); }
    Platform::Task<> Init() override;
    Platform::Task<> SetView(Platform::AssetReference reference) override;

protected:
    void OnDestroy() override { disp_.Dispose(); }

private:
    Platform::CompositeDisposable disp_;
};

}  // namespace Tarnwell::Game::UI::Peace
