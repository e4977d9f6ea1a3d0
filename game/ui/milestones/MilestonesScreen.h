/*
 * Declares the screen that ties the milestone slots to the progression data. VisitFields binds the
 * scene parts and Inject the services; both must have run before Show, which reads from them. The
 * list is read once per show, with no subscription here to later changes in it.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/board/model/progression/ProgressionManager.h"
#include "game/data/progression/ProgressionConfig.h"
#include "game/economy/milestones/MilestoneManager.h"
#include "game/ui/level/BunkerCreatureView.h"
#include "game/ui/milestones/MilestoneItem.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/UIButton.h"

namespace Platform {
class AssetManager;
}

namespace Tarnwell::Game::UI {

// The bunker's active milestones under its creature, as they stand when the screen opens.
class MilestonesScreen final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.UI", MilestonesScreen, "Tarnwell.Game")

public:
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;
    Platform::ComponentRef<Platform::SkeletonGraphic> bunkerSkeleton;
    // The order matters: the position in this list picks the active milestone a slot shows and is
    // the number passed to its Init.
    std::vector<Platform::ComponentRef<MilestoneItem>> milestoneItems;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Show(bool fast) override;

protected:
    void OnDestroy() override;

private:
    void OnClose();

    // Can be null, as can the three pointers below, because they are resolved as optional; Show
    // tests the two managers before it uses them.
    std::shared_ptr<Economy::MilestoneManager> milestoneManager_;
    std::shared_ptr<const ZazeZode::Game::ProgressionConfig> progressionConfig_;
    std::shared_ptr<Board::ProgressionManager> progressionManager_;
    std::shared_ptr<Platform::AssetManager> assets_;
    // Held by value, so it lives as long as the screen; OnDestroy releases it before the base
    // class cleans up.
    BunkerCreatureView creature_;
};

}  // namespace Tarnwell::Game::UI
