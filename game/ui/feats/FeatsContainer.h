#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/economy/feats/FeatsMilestoneCheckerService.h"
#include "game/economy/feats/FeatsMilestoneManager.h"
#include "game/ui/feats/FeatItemController.h"
#include "game/ui/main/SkeletonOrImageController.h"
#include "game/ui/prices/IEconomyEntityViewAdapter.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// The current tier of the quests: its reward, one row per feat, how many are done, and the
// button to the next tier once every reward is taken.
class FeatsContainer final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", FeatsContainer, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::TextLabel> tierTitleText;
    std::vector<Platform::ComponentRef<FeatItemController>> featItems;
    Platform::ComponentRef<Main::SkeletonOrImageController> tierRewardIcon;
    Platform::ComponentRef<ZazeZode::UI::UIButton> nextTierButton;
    Platform::ComponentRef<Platform::TextLabel> tierProgress;
    Platform::NodeRef tierProgressContainer;
    Platform::ComponentRef<Platform::TextLabel> tierLevel;
    std::string tierLocalize;
    std::string progressLocalize;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Subscriptions go to disp, which the screen clears as it starts to hide.
    void Init(Platform::CompositeDisposable& disp);
    void CreateFeats();
    void UpdateViewProgress();

protected:
    void OnDestroy() override {
        if (viewAdapter_) viewAdapter_->Dispose();
    }

private:
    std::shared_ptr<Economy::FeatsMilestoneManager> featsMilestoneManager_;
    std::shared_ptr<Economy::FeatsMilestoneCheckerService> featsMilestoneCheckerService_;
    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<IEconomyEntityViewAdapter> viewAdapter_;
};

}  // namespace Tarnwell::Game::UI
