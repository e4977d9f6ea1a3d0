/*
 * A screen behaviour that joins one picture, chosen by level, with a list of slot controllers. The
 * controllers are held by their abstract base, so each may show its piece in its own way while
 * this class only calls Init on them.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/contracts/screens/IScreenBehavior.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/data/progression/ProgressionConfig.h"
#include "game/ui/main/SkeletonOrImageController.h"
#include "game/ui/peace/BasePeaceEquipmentViewController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Peace {

// The bunker's picture of the player's level with the slotted pieces in it.
class BunkerViewController final : public Platform::Component,
                                   public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Peace", BunkerViewController, "Tarnwell.Game")

public:
    Platform::ComponentRef<Main::SkeletonOrImageController> bunkerView;
    // Initialized in list order, each waiting for the one before; empty references are skipped.
    std::vector<Platform::ComponentRef<BasePeaceEquipmentViewController>> equipmentControllers;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    // Reads the level once per call, so a level gained later shows at the next Init.
    Platform::Task<> Init() override;

private:
    std::shared_ptr<Board::ProgressionManager> progression_;
    std::shared_ptr<ZazeZode::Game::ProgressionConfig> config_;
};

}  // namespace Tarnwell::Game::UI::Peace
