/*
 * Runs the alert that presents a subscription's immediate or daily rewards. Show resets the state
 * of the previous show, lets ShowRewards choose the page from the params, awaits the base show and
 * then connects both buttons to OnClick. Depending on the mode, OnClick starts currency flights,
 * requests the daily take, turns to the next page or closes. Three members steer this: showCount_
 * tracks the pages, while taking_ and closing_ turn away repeated presses.
 */
#include "game/ui/pro/ProRewardsScreen.h"

#include "game/board/scene/drops/DropItemsCreator.h"
#include "game/ui/drops/CurrencyDropItemCreator.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

void ProRewardsScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreenOf::VisitFields(fields);
    fields("immediateRewardsParent", immediateRewardsParent);
    fields("immediateRewardTemplate", immediateRewardTemplate);
    fields("dailyRewardController", dailyRewardController)("descText", descText);
    fields("receiveButton", receiveButton)("closeButton", closeButton);
    fields("dailyDescLocalize", dailyDescLocalize)("immediateDescLocalize", immediateDescLocalize);
}

void ProRewardsScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreenOf::Inject(resolver);
    subscriptionManager_ = resolver.Resolve<Economy::SubscriptionManager>();
    resolver_ = resolver.weak_from_this();
}

Platform::Task<> ProRewardsScreen::Show(bool fast) {
    // Keeps the screen alive for the whole coroutine, which uses members again after the await.
    auto keep = SharedScreen();
    // The same instance can be shown again, so nothing may carry over from the last show. A
    // closing_ left true, for example, would make OnClick and Close return at once.
    showCount_ = 0;
    taking_ = false;
    closing_ = false;
    data_ = Params() ? Params()->SubscriptionData : nullptr;
    ShowRewards();
    Platform::Task<> show = BaseScreenOf::Show(fast);
    co_await std::move(show);
    // Connected after the base show has finished, so a press during it does not reach OnClick.
    // Both buttons lead to the same handler, which means that the close button confirms the
    // rewards too.
    if (auto* button = receiveButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &ProRewardsScreen::OnClick);
    }
    if (auto* button = closeButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &ProRewardsScreen::OnClick);
    }
}

void ProRewardsScreen::ShowRewards() {
    // Missing params count as None, which closes the screen just as missing subscription data
    // does.
    const ProRewardsType type = Params() ? Params()->ProRewardsType : ProRewardsType::None;
    if (!data_) {
        Close();
        return;
    }
    switch (type) {
        case ProRewardsType::None:
            Close();
            break;
        case ProRewardsType::Immediate:
            ShowImmediateRewards();
            break;
        case ProRewardsType::Daily:
            DropItems(data_->DailyRewards);
            ShowDailyReward();
            break;
        case ProRewardsType::All:
            // The count selects the page: at 0 the immediate rewards are shown and the count
            // becomes 1, and at 1 the daily page follows.
            if (showCount_ == 0) {
                ShowImmediateRewards();
            } else if (showCount_ == 1) {
                ShowDailyReward();
            } else {
                Close();
            }
            break;
    }
}

void ProRewardsScreen::ShowImmediateRewards() {
    if (auto* daily = dailyRewardController.Get()) daily->GetNode().SetActive(false);
    Platform::Node* parent = immediateRewardsParent.Get();
    if (parent != nullptr) parent->SetActive(true);
    if (auto* text = descText.Get())
        text->SetText(LocalizationUtils::Localize(immediateDescLocalize));
    // A screen kept between shows keeps no views of an earlier one.
    for (RewardController* view : immediateViews_) {
        if (view != nullptr && !view->IsDestroyed()) Platform::Destroy(view->GetNode());
    }
    immediateViews_.clear();
    std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
    RewardController* original = immediateRewardTemplate.Get();
    if (resolver && original != nullptr && parent != nullptr) {
        for (const auto& reward : data_->Rewards) {
            Platform::InstantiateParams where;
            where.parent = parent;
            Platform::Node& copy = Platform::Instantiate(original->GetNode(), where);
            // The copy is switched on explicitly, so the template itself can stay inactive in the
            // prefab.
            copy.SetActive(true);
            Platform::InjectHierarchy(copy, *resolver);
            auto* view = copy.GetComponent<RewardController>();
            Platform::Forget(view->InitByReward(reward, false));
            immediateViews_.push_back(view);
        }
    }
    // Raised even when no view could be made, so that All mode still moves on to the daily page.
    ++showCount_;
}

void ProRewardsScreen::ShowDailyReward() {
    RewardController* daily = dailyRewardController.Get();
    if (daily != nullptr) daily->GetNode().SetActive(true);
    if (Platform::Node* parent = immediateRewardsParent.Get()) parent->SetActive(false);
    if (auto* text = descText.Get()) text->SetText(LocalizationUtils::Localize(dailyDescLocalize));
    if (data_->DailyRewards.empty()) return;
    // The page has a single view, so just the first daily reward is drawn, while DropItems
    // receives the whole list.
    if (daily != nullptr) Platform::Forget(daily->InitByReward(data_->DailyRewards.front(), false));
    ++showCount_;
}

Platform::Task<> ProRewardsScreen::OnClick() {
    if (taking_ || closing_) co_return;
    auto keep = SharedScreen();
    const ProRewardsType type = Params() ? Params()->ProRewardsType : ProRewardsType::None;
    switch (type) {
        case ProRewardsType::None:
            Close();
            break;
        case ProRewardsType::Immediate:
            // Granted with the purchase: only the flights are left.
            if (data_) DropItems(data_->Rewards);
            Close();
            break;
        case ProRewardsType::Daily: {
            // Must be set before the await: the coroutine gives up control there, and a second
            // press can come in while the request is still running.
            taking_ = true;
            Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> take =
                subscriptionManager_->TakeDailyRewards();
            const ZazeZode::Common::Utils::AsyncResult<> taken = co_await std::move(take);
            taking_ = false;
            // A failed take leaves the screen open, so the player may try again.
            if (taken.Success()) {
                if (data_) DropItems(data_->DailyRewards);
                Close();
            }
            break;
        }
        case ProRewardsType::All:
            if (!data_) {
                // With at least one daily reward, the first press finds the count at 1: the
                // immediate rewards fly, ShowRewards turns the page and the count becomes 2. The
                // second press therefore goes to the other branch, sends the daily flights and
                // closes.
                Close();
            } else if (showCount_ < 2) {
                DropItems(data_->Rewards);
                ShowRewards();
            } else {
                DropItems(data_->DailyRewards);
                Close();
            }
            break;
    }
}

void ProRewardsScreen::DropItems(
    const std::vector<std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward>>& rewards) {
    Platform::Node* from = immediateRewardsParent.Get();
    std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
    auto flights = resolver ? Board::DropItemsCreator::FindLoaded(*resolver) : nullptr;
    // The flights are optional decoration. Without a container, a loaded drop creator or a start
    // node none are launched, and the caller carries on as usual.
    if (!flights || from == nullptr) return;
    CurrencyDropItemCreator::FlyCurrencies(*flights, rewards, from->GetTransform().Position());
}

void ProRewardsScreen::Close() {
    // Several paths can ask for closing, so the flag lets the first call start it and turns later
    // ones into no-ops until Show resets it.
    if (closing_) return;
    closing_ = true;
    Platform::Forget(CloseCurrentScreen(false));
}

}  // namespace Tarnwell::Game::UI
