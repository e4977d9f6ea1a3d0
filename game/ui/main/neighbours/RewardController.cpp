/*
 * Fills a reward view's labels and icon from one reward. InitByReward stores the reward, gets an
 * adapter from EconomyViewFactory with the injected resolver, writes the texts and then waits for
 * the icon. Without a prior Inject the reward is stored but nothing is drawn.
 */
#include "game/ui/main/neighbours/RewardController.h"

#include "game/ui/main/neighbours/EconomyViewFactory.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Main {

void RewardController::VisitFields(Platform::FieldVisitor& fields) {
    fields("rewardTitleText", rewardTitleText)("rewardText", rewardText)("view", view);
}

Platform::Task<> RewardController::InitByReward(std::shared_ptr<IReward> reward,
                                                bool combineTitleAndAmount) {
    // Holds a reference for the whole coroutine, so the component isn't freed while the icon load
    // is awaited.
    auto keep = shared_from_this();
    reward_ = reward;
    if (resolver_ == nullptr) co_return;
    std::shared_ptr<IEconomyEntityViewAdapter> adapter = EconomyViewFactory::Get(
        std::static_pointer_cast<EconomyViewFactory::IEconomyEntity>(reward), *resolver_);
    if (!adapter) co_return;
    const std::string amount = adapter->GetAmount();
    const std::string title = adapter->GetTitle();
    if (Platform::TextLabel* label = rewardText.Get()) {
        // Title "Wood" and amount "5" join to "Wood 5"; an empty title gives "5" with no leading
        // blank.
        label->SetText(combineTitleAndAmount && !title.empty() ? title + " " + amount : amount);
    }
    if (Platform::TextLabel* label = rewardTitleText.Get()) label->SetText(title);
    SkeletonOrImageController* picture = view.Get();
    if (picture == nullptr) co_return;
    std::optional<Platform::AssetReference> icon = adapter->GetIcon();
    if (!icon) co_return;
    Platform::Task<> load = picture->Init(*icon);
    co_await std::move(load);
}

}  // namespace Tarnwell::Game::UI::Main
