/*
 * Drives a subscription's store card. Init resolves a store row to its subscription data, builds
 * the reward views and subscribes to the card's buttons, the subscription manager and the store
 * manager. Those events lead to a purchase, to an alert screen, or to UpdateView, which works out
 * the visible parts from the manager's current state. Inject must run first, because Init and the
 * handlers use the services it resolves.
 */
#include "game/ui/pro/ProItemController.h"

#include "core/contracts/screens/IScreenSystem.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/rewards/SubscriptionReward.h"
#include "game/ui/pro/ProRewardsScreenParams.h"
#include "game/ui/purchaseinfo/AdditionalInformationAlertParam.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

void ProItemController::VisitFields(Platform::FieldVisitor& fields) {
    fields("titleText", titleText)("iconImage", iconImage);
    fields.Required("subscriptionRewardItemTemplate", subscriptionRewardItemTemplate);
    fields("immediateRewardsContent", immediateRewardsContent);
    fields("dailyRewardsContent", dailyRewardsContent);
    fields.Required("realButton", realButton);
    fields("purchasedState", purchasedState)("dailyRewardsButton", dailyRewardsButton);
    fields("infoButton", infoButton);
}

void ProItemController::Inject(Platform::IObjectResolver& resolver) {
    // Held weakly so that the card does not keep the container alive; CreateReward locks it for
    // each view and makes none once it has gone.
    resolver_ = resolver.weak_from_this();
    subscriptionManager_ = resolver.Resolve<Economy::SubscriptionManager>();
    storeManager_ = resolver.Resolve<Economy::StoreManager>();
    subscriptionsConfig_ = resolver.Resolve<ZazeZode::Game::SubscriptionsConfig>();
    additionalInformationConfig_ =
        resolver.ResolveOptional<ZazeZode::Game::AdditionalInformationConfig>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
}

bool ProItemController::Init(std::shared_ptr<ZazeZode::Game::IShopItemData> item) {
    // Init may run again with another row, and dropping the old subscriptions first keeps one
    // press from being handled twice.
    subscriptions_.Clear();
    item_ = std::dynamic_pointer_cast<ZazeZode::Game::RealShopItemData>(item);
    // The row is narrowed in two steps: it must be a RealShopItemData, and its main reward must be
    // a SubscriptionReward. If either cast fails, or the config returns nothing for the key, data_
    // ends up null and the card hides itself.
    const auto* reward =
        item_ ? dynamic_cast<const ZazeZode::Adapters::Modules::Economy::SubscriptionReward*>(
                    item_->MainReward().get())
              : nullptr;
    data_ = reward != nullptr ? subscriptionsConfig_->GetSubscription(reward->SubscriptionKey)
                              : nullptr;
    if (!data_) {
        GetNode().SetActive(false);
        return false;
    }
    if (auto* title = titleText.Get()) {
        title->SetText(ZazeZode::Modules::Localization::LocalizationUtils::Localize(item_->Name()));
    }
    if (auto* icon = iconImage.Get()) Platform::Forget(icon->Init(item_->Icon()));
    CreateRewards();

    RealPriceButton* price = realButton.Get();
    price->Init(item_);
    subscriptions_.Add(price->OnClick().Subscribe([this] { OnTakeClick(true); }));
    if (auto* button = dailyRewardsButton.Get()) {
        subscriptions_.Add(button->OnClick().Subscribe([this] { TakeDailyRewards(); }));
    }
    subscriptions_.Add(
        subscriptionManager_->OnDailyRewardsStateChanged().Subscribe([this] { UpdateView(); }));
    subscriptions_.Add(storeManager_->OnPurchased().Subscribe(
        [this](const std::shared_ptr<ZazeZode::Modules::Purchasing::IPurchaseItem>& bought) {
            OnTakeSuccess(bought);
        }));
    if (auto* button = infoButton.Get()) {
        subscriptions_.Add(button->OnClick().Subscribe([this] { OnInfoClick(); }));
    }
    UpdateView();
    return true;
}

void ProItemController::ClearRewards(std::vector<RewardController*>& views) {
    for (RewardController* view : views) {
        // Destroys the copied node as a whole, not just the component on it. The list is emptied
        // afterwards so that CreateRewards starts again from nothing.
        if (view != nullptr && !view->IsDestroyed()) Platform::Destroy(view->GetNode());
    }
    views.clear();
}

RewardController* ProItemController::CreateReward(
    const std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward>& reward,
    Platform::Node* parent) {
    std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
    RewardController* original = subscriptionRewardItemTemplate.Get();
    // A null result means that no view was made, and CreateRewards leaves it out of its lists.
    if (!resolver || original == nullptr || parent == nullptr) return nullptr;
    Platform::InstantiateParams where;
    where.parent = parent;
    Platform::Node& copy = Platform::Instantiate(original->GetNode(), where);
    copy.SetActive(true);
    // Injection comes before InitByReward, so the copy's components have received their services
    // by the time the reward is applied.
    Platform::InjectHierarchy(copy, *resolver);
    auto* view = copy.GetComponent<RewardController>();
    Platform::Forget(view->InitByReward(reward, false));
    return view;
}

// Reads data_ without a test, so it may run only after Init has checked it. Clearing both lists
// first keeps a second Init from adding its views to the earlier ones.
void ProItemController::CreateRewards() {
    ClearRewards(immediateRewards_);
    ClearRewards(dailyRewards_);
    for (const auto& reward : data_->Rewards) {
        if (RewardController* view = CreateReward(reward, immediateRewardsContent.Get())) {
            immediateRewards_.push_back(view);
        }
    }
    for (const auto& reward : data_->DailyRewards) {
        if (RewardController* view = CreateReward(reward, dailyRewardsContent.Get())) {
            dailyRewards_.push_back(view);
        }
    }
}

void ProItemController::UpdateView() {
    // The three parts exclude one another. Without a subscription only the price button shows;
    // with one, DailyRewardReceived chooses between the other two. For example, subscribed true
    // and received false gives price off, purchased state off and daily button on.
    const Economy::SubscriptionState& state = subscriptionManager_->State();
    const bool subscribed = state.IsHaveSubscription();
    if (auto* price = realButton.Get()) price->GetNode().SetActive(!subscribed);
    if (Platform::Node* purchased = purchasedState.Get()) {
        purchased->SetActive(subscribed && state.DailyRewardReceived());
    }
    if (auto* button = dailyRewardsButton.Get()) {
        button->GetNode().SetActive(subscribed && !state.DailyRewardReceived());
    }
}

void ProItemController::OnTakeClick(bool /*fromPriceButton*/) {
    // Only starts the purchase. The outcome comes back through the OnPurchased subscription and
    // OnTakeSuccess.
    if (item_) storeManager_->PurchaseShopItem(item_);
}

void ProItemController::OnTakeSuccess(
    const std::shared_ptr<ZazeZode::Modules::Purchasing::IPurchaseItem>& item) {
    // The event may concern another product, so the bought item is matched by its IapName. On a
    // match the card is refreshed before the screen system is tested, so it updates even where no
    // alert can be shown.
    if (!item_ || !item || item->IapName() != item_->IapName()) return;
    UpdateView();
    if (!screenSystem_) return;
    Platform::Forget(screenSystem_->ShowScreen(
        ZazeZode::Game::ScreenKeys::AlertOrder::ProRewards, false,
        std::make_shared<ProRewardsScreenParams>(data_, ProRewardsType::Immediate)));
}

void ProItemController::TakeDailyRewards() {
    // Takes nothing here: the alert opens in Daily mode, and the take is requested there when the
    // player presses a button.
    if (!screenSystem_ || !data_) return;
    Platform::Forget(screenSystem_->ShowScreen(
        ZazeZode::Game::ScreenKeys::AlertOrder::ProRewards, false,
        std::make_shared<ProRewardsScreenParams>(data_, ProRewardsType::Daily)));
}

void ProItemController::OnInfoClick() {
    if (!screenSystem_) return;
    std::optional<Platform::AssetReference> icon;
    std::string nameKey;
    // Without the config the alert still opens, with no icon and an empty name key.
    if (additionalInformationConfig_) {
        icon = additionalInformationConfig_->Icon;
        nameKey = additionalInformationConfig_->AppNameLocalizationKey;
    }
    Platform::Forget(screenSystem_->ShowScreen(
        ZazeZode::Game::ScreenKeys::AlertOrder::AdditionalInfo, false,
        std::make_shared<AdditionalInformationAlertParam>(std::move(icon), std::move(nameKey))));
}

}  // namespace Tarnwell::Game::UI
