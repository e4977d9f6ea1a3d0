#pragma once

#include <memory>
#include <string>

#include "core/contracts/audio/IAudioSystem.h"
#include "core/keys/AudioKey.h"
#include "game/board/model/neighbours/LevelUpParams.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/data/progression/ProgressionConfig.h"
#include "game/ui/level/BunkerCreatureView.h"
#include "game/ui/rewards/RewardController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Platform {
class AssetManager;
}

namespace Tarnwell::Game::UI {

// The bunker rose: one page per level gained, in rising order, each with the new creature, the
// reward just received and the reward of the next rise. Continue turns the page; after the
// page of the current level it closes.
class LevelUpAlert final : public ZazeZode::UI::BaseScreenOf<Board::LevelUpParams> {
    BUNKER_TYPE("Tarnwell.Game.UI", LevelUpAlert, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::SkeletonGraphic> bunkerSkeleton;
    Platform::ComponentRef<Platform::TextLabel> oldLevelText;
    Platform::ComponentRef<Platform::TextLabel> currentLevelText;
    Platform::ComponentRef<Platform::TextLabel> additionalText;
    Platform::ComponentRef<ZazeZode::UI::UIButton> continueButton;
    Platform::ComponentRef<RewardController> currentRewardController;
    Platform::ComponentRef<RewardController> nextRewardController;
    ZazeZode::Core::AudioKey audioKey;
    std::string levelLocalizeKey;

    // The first reward granted when the bunker rises from the level; none without one.
    static RewardController::Reward GetReward(const ZazeZode::Game::ProgressionConfig& config,
                                              int level);

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Show(bool fast) override;

    // The level whose page is shown.
    int NewLevel() const { return newLevel_; }
    void OnClick();

protected:
    void OnDestroy() override;

private:
    Platform::Task<> UpdateLevelUpView();

    std::shared_ptr<const ZazeZode::Game::ProgressionConfig> progressionConfig_;
    std::shared_ptr<Board::ProgressionManager> progressionManager_;
    std::shared_ptr<ZazeZode::Core::IAudioSystem> audioSystem_;
    std::shared_ptr<Platform::AssetManager> assets_;
    BunkerCreatureView creature_;
    int newLevel_ = 0;
};

}  // namespace Tarnwell::Game::UI
