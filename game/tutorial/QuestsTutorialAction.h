#pragma once

#include <memory>
#include <vector>

#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/tutorial/BaseGameTutorialAction.h"
#include "game/ui/feats/FeatItemController.h"
#include "game/ui/feats/FeatsMilestoneScreen.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/TutorialActionRegistry.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// The quests screen's steps: claim the first finished quest, show the first quest, close.
class QuestsTutorialAction final
    : public Tarnwell::UI::Tutorial::BaseGameTutorialAction<Game::UI::FeatsMilestoneScreen> {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", QuestsTutorialAction, "Tarnwell")

public:
    // The screen's quest rows in their order on the screen.
    std::vector<Platform::ComponentRef<Game::UI::FeatItemController>> feats;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    static void Register(ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry& registry);

    // Points at the reward of the first finished, unclaimed quest in saved order, then claims
    // it; fails when no such quest has a row.
    Platform::Task<> TakeReward(TutorialParamsPtr params);
    Platform::Task<> CloseScreen(TutorialParamsPtr params);
    Platform::Task<> ShowQuest(TutorialParamsPtr params);

private:
    std::shared_ptr<Game::Economy::FeatsMilestoneManager> featsMilestoneManager_;
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
