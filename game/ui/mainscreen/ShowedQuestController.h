#pragma once

#include <memory>

#include "core/contracts/screens/IScreenSystem.h"
#include "game/ui/mainscreen/BaseFeatItemController.h"
#include "game/ui/mainscreen/CompletedQuestController.h"
#include "game/ui/rewards/RewardController.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI::Main {

// The quest in front of the quests strip: in progress, or completed with its reward, a pulse
// and a take button that opens the quests (the reward is taken there).
class ShowedQuestController : public Feats::BaseFeatItemController {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", ShowedQuestController, "Tarnwell.Game")

public:
    Platform::ComponentRef<RewardController> completedRewardController;
    Platform::ComponentRef<CompletedQuestController> completedState;
    Platform::NodeRef processedState;
    Platform::ComponentRef<ZazeZode::UI::UIButton> takeRewardButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init(const Economy::FeatMilestoneSaveData& feat, bool isFast) override;
    void UpdateView(bool isFast) override;
    void OnHide() { disp_.Clear(); }
    void TakeReward();

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    Platform::CompositeDisposable disp_;
};

}  // namespace Tarnwell::Game::UI::Main
