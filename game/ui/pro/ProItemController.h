#pragma once

#include <memory>
#include <vector>

#include "core/contracts/screens/IScreenSystem.h"
#include "game/data/merge/components/AdditionalInformationConfig.h"
#include "game/data/store/IShopItemData.h"
#include "game/data/store/RealShopItemData.h"
#include "game/data/subscriptions/SubscriptionData.h"
#include "game/data/subscriptions/SubscriptionsConfig.h"
#include "game/economy/store/StoreManager.h"
#include "game/economy/subscription/SubscriptionManager.h"
#include "game/ui/prices/RealPriceButton.h"
#include "game/ui/rewards/RewardController.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"
#include "services/purchasing/IPurchaseItem.h"
#include "ui/widgets/AddressableImage.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::UI {

// The Pro subscription's store card: what it gives at once and every day, its store price
// while the player has none, then either the button that collects today's rewards or the
// look of a subscriber who has collected them. The store's Pro block places it and calls Init
// with the subscription's store row; a row that is not a subscription hides the card.
class ProItemController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI", ProItemController, "Tarnwell")

public:
    Platform::ComponentRef<Platform::TextLabel> titleText;
    Platform::ComponentRef<ZazeZode::UI::AddressableImage> iconImage;
    Platform::ComponentRef<RewardController> subscriptionRewardItemTemplate;
    Platform::NodeRef immediateRewardsContent;
    Platform::NodeRef dailyRewardsContent;
    Platform::ComponentRef<RealPriceButton> realButton;
    Platform::NodeRef purchasedState;
    Platform::ComponentRef<ZazeZode::UI::UIButton> dailyRewardsButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> infoButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // False, with the card hidden, when the row sells no subscription the game knows.
    bool Init(std::shared_ptr<ZazeZode::Game::IShopItemData> item);
    void UpdateView();

    const std::shared_ptr<ZazeZode::Game::SubscriptionData>& Data() const { return data_; }
    const std::vector<RewardController*>& ImmediateRewards() const { return immediateRewards_; }
    const std::vector<RewardController*>& DailyRewards() const { return dailyRewards_; }

protected:
    virtual void OnTakeClick(bool fromPriceButton);
    virtual void OnInfoClick();
    virtual void OnTakeSuccess(
        const std::shared_ptr<ZazeZode::Modules::Purchasing::IPurchaseItem>& item);
    void OnDestroy() override { subscriptions_.Clear(); }

private:
    void CreateRewards();
    void TakeDailyRewards();
    void ClearRewards(std::vector<RewardController*>& views);
    RewardController* CreateReward(
        const std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward>& reward,
        Platform::Node* parent);

    std::weak_ptr<Platform::IObjectResolver> resolver_;
    std::shared_ptr<Economy::SubscriptionManager> subscriptionManager_;
    std::shared_ptr<Economy::StoreManager> storeManager_;
    std::shared_ptr<const ZazeZode::Game::SubscriptionsConfig> subscriptionsConfig_;
    std::shared_ptr<const ZazeZode::Game::AdditionalInformationConfig> additionalInformationConfig_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<ZazeZode::Game::RealShopItemData> item_;
    std::shared_ptr<ZazeZode::Game::SubscriptionData> data_;
    std::vector<RewardController*> immediateRewards_;
    std::vector<RewardController*> dailyRewards_;
    Platform::CompositeDisposable subscriptions_;
};

}  // namespace Tarnwell::Game::UI
