/*
 * Declares the level information screen: the template's references, the services it reads and the
 * stat rows it creates. Inject must run before Show, which reads the services; each Show rebuilds
 * the rows.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/board/model/progression/ProgressionManager.h"
#include "game/data/progression/ProgressionConfig.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/restoration/EnergyRestorationManager.h"
#include "game/ui/items/StatItem.h"
#include "game/ui/level/BunkerCreatureView.h"
#include "game/ui/level/LevelProgressSlider.h"
#include "game/ui/rewards/RewardController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreen.h"
#include "ui/widgets/UIButton.h"

namespace Platform {
class AssetManager;
}

namespace Tarnwell::Game::UI {

// The bunker's level: its creature, the level against the last one, the progress to the next
// level, that level's reward and what the bunker itself produces.
class LevelInfoAlert final : public ZazeZode::UI::BaseScreen {
    BUNKER_TYPE("Tarnwell.Game.UI", LevelInfoAlert, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::SkeletonGraphic> bunkerSkeleton;
    Platform::ComponentRef<Platform::TextLabel> levelText;
    Platform::ComponentRef<RewardController> nextRewardController;
    Platform::ComponentRef<LevelProgressSlider> slider;
    // Copied once per produced energy; the original itself is never filled.
    Platform::ComponentRef<Main::StatItem> statItemTemplate;
    Platform::NodeRef statsParent;
    // The one reference registered as required, since the screen subscribes its closing to this
    // button.
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;
    // Used twice: before the last level in levelText, and as the slider's text once the top is
    // reached.
    std::string maxLocalizeKey;
    // Localized with the level number as its argument.
    std::string lvlLocalizeKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Show(bool fast) override;
    void CloseScreen();

    // The pointers are good only until the next Show, which destroys these rows and makes new
    // ones.
    const std::vector<Main::StatItem*>& StatItems() const { return statItems_; }

protected:
    void OnDestroy() override;

private:
    void ShowProductionStats();

    std::shared_ptr<Board::ProgressionManager> progressionManager_;
    std::shared_ptr<Economy::EnergyRestorationManager> energyRestorationManager_;
    std::shared_ptr<const ZazeZode::Game::ProgressionConfig> progressionConfig_;
    std::shared_ptr<Economy::EnergyManager> energyManager_;
    std::shared_ptr<Platform::AssetManager> assets_;
    // Not owned: the resolver given to Inject must live for as long as the screen can be shown.
    Platform::IObjectResolver* resolver_ = nullptr;
    // Holds the skeleton's asset handle, released in OnDestroy.
    BunkerCreatureView creature_;
    // Not owning: the rows live in the node tree under statsParent.
    std::vector<Main::StatItem*> statItems_;
};

}  // namespace Tarnwell::Game::UI
