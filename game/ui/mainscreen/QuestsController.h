#pragma once

#include <memory>
#include <vector>

#include "core/contracts/screens/IScreenBehavior.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/economy/feats/FeatMilestoneSaveData.h"
#include "game/economy/feats/FeatsMilestoneCheckerService.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/ui/mainscreen/CompletedQuestController.h"
#include "game/ui/mainscreen/ShowedQuestController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::Board {
class PointerHelperController;
}

namespace Tarnwell::Game::UI::Main {

// The quests strip of the main screen: the current tier's open quests one at a time, completed
// ones first, with back cards for the others and paging buttons (from the second tier on);
// the tier's reward card once every quest is claimed. Rebuilt on every show of the screen.
class QuestsController : public Platform::Component, public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", QuestsController, "Tarnwell.Game")

public:
    std::vector<Platform::NodeRef> backObjects;
    Platform::ComponentRef<ShowedQuestController> questController;
    Platform::ComponentRef<ZazeZode::UI::UIButton> nextButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> prevButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> openQuestsButton;
    Platform::ComponentRef<CompletedQuestController> completedQuestController;
    Platform::NodeRef fullCompletedState;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    void ResetQuests();
    void InitQuests();
    void ShowNextQuest();
    void ShowPrevQuest();
    void UpdateProgress(const Economy::FeatMilestoneSaveData& feat);
    void OpenQuestsScreen();

    int CurrentIndex() const { return currentIndex_; }
    const std::vector<Economy::FeatMilestoneSaveData>& QuestsInProgress() const {
        return questsInProgress_;
    }

protected:
    void OnDestroy() override { ownSubscriptions_.Clear(); }

private:
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
    std::shared_ptr<Economy::FeatsMilestoneManager> questsManager_;
    std::shared_ptr<Economy::FeatsMilestoneCheckerService> checkService_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    // The board's idle hand, which points at this strip while a finished quest waits.
    std::shared_ptr<Board::PointerHelperController> pointerHelperController_;
    Platform::IObjectResolver* resolver_ = nullptr;
    int currentIndex_ = 0;
    std::vector<Economy::FeatMilestoneSaveData> questsInProgress_;
    // Outside a screen the subscriptions last until the next start.
    Platform::CompositeDisposable ownSubscriptions_;
};

}  // namespace Tarnwell::Game::UI::Main
