#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/subscriptions/SubscriptionData.h"
#include "game/economy/subscription/SubscriptionManager.h"
#include "game/ui/pro/ProRewardsScreenParams.h"
#include "game/ui/rewards/RewardController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseScreenOf.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// Presents a subscription's rewards: the immediate ones right after the purchase (granted
// with it), or the daily ones, which are taken when the player confirms. While the daily
// take is under way further presses do nothing, so they are granted once.
class ProRewardsScreen final : public ZazeZode::UI::BaseScreenOf<ProRewardsScreenParams> {
    BUNKER_TYPE("Tarnwell.Game.UI", ProRewardsScreen, "Tarnwell")

public:
    using Rewards = std::vector<std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward>>;

    Platform::NodeRef immediateRewardsParent;
    Platform::ComponentRef<RewardController> immediateRewardTemplate;
    Platform::ComponentRef<RewardController> dailyRewardController;
    Platform::ComponentRef<Platform::TextLabel> descText;
    Platform::ComponentRef<ZazeZode::UI::UIButton> receiveButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> closeButton;
    std::string dailyDescLocalize;
    std::string immediateDescLocalize;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Show(bool fast) override;

    int ShowCount() const { return showCount_; }
    const std::vector<RewardController*>& ImmediateViews() const { return immediateViews_; }

private:
    void ShowRewards();
    void ShowImmediateRewards();
    void ShowDailyReward();
    Platform::Task<> OnClick();
    void Close();
    // The currencies among the rewards fly from the rewards' place to their counters.
    void DropItems(
        const std::vector<std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward>>& rewards);

    std::shared_ptr<Economy::SubscriptionManager> subscriptionManager_;
    std::weak_ptr<Platform::IObjectResolver> resolver_;
    std::shared_ptr<const ZazeZode::Game::SubscriptionData> data_;
    std::vector<RewardController*> immediateViews_;
    int showCount_ = 0;
    bool taking_ = false;
    bool closing_ = false;
};

}  // namespace Tarnwell::Game::UI
