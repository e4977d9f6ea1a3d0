#pragma once
// A slot of the field: what a release onto it does, in order: nothing while an item flies in,
// nothing onto the dragged item itself, an interaction (merge, damage, storing) when there is
// one, and otherwise a move or swap, unless the tutorial overlay is up, the slot holds a
// storage or only some merges are allowed.

#include <memory>

#include "game/board/scene/slots/BaseSlotController.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {
class IScreenSystem;
}

namespace Tarnwell::Game::Board {

class MergeManager;

class ItemSlotController final : public BaseSlotController {
    BUNKER_TYPE("Tarnwell.Game.Board", ItemSlotController, "Tarnwell.Runtime")

public:
    Platform::NodeRef setState;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    bool TrySetItem(BaseItemController& item) override;
    void OnTriggerEnter2D(Platform::Collider2D& other) override;
    void OnTriggerExit2D(Platform::Collider2D& other) override;

private:
    bool IsTutorialShown() const;

    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<MergeManager> mergeManager_;
};

}  // namespace Tarnwell::Game::Board
