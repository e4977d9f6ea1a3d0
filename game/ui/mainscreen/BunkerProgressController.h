#pragma once

#include <memory>
#include <string>

#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/progression/ProgressionManager.h"
#include "game/ui/rewards/RewardController.h"
#include "platform/async/Task.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Slider.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace Platform {
class TweenManager;
}

namespace Tarnwell::Game::UI::Main {

// The bunker's level bar over the board: the level, the score against the next level's
// threshold with that level's reward, and a button to the level information. It follows the
// bunker's score for the life of its view, also while the main screen is hidden.
class BunkerProgressController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", BunkerProgressController, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::Slider> progressSlider;
    float slideDuration = 0.5f;
    Platform::ComponentRef<Platform::TextLabel> progressText;
    Platform::ComponentRef<RewardController> rewardController;
    Platform::ComponentRef<ZazeZode::UI::UIButton> levelInfoButton;
    Platform::ComponentRef<Platform::TextLabel> levelText;
    std::string lvlLocalize = "Main/LEVEL";
    std::string maxLocalize = "Main/MAX_LEVEL";

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init();
    // Fire and forget.
    void UpdateView(bool isFast);
    void ShowLevelInfoScreen();

protected:
    void OnDestroy() override { subscriptions_.Clear(); }

private:
    Platform::Task<> UpdateViewAsync(bool isFast);

    std::shared_ptr<Board::ProgressionManager> bunkerManager_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<Platform::TweenManager> tweens_;
    Platform::CompositeDisposable subscriptions_;
};

}  // namespace Tarnwell::Game::UI::Main
