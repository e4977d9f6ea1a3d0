/*
 * Fills the quest tier's panel: title, reward icon, feat rows, and either a progress count or the
 * button to the next tier. Init draws it all once and subscribes to the manager and checker. A
 * tier change then rebuilds the rows through CreateFeats, while progress and taken rewards only
 * refresh the count through UpdateViewProgress.
 */
#include "game/ui/feats/FeatsContainer.h"

#include <algorithm>

#include "game/ui/prices/EconomyViewFactory.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Modules::Localization::LocalizationUtils;

void FeatsContainer::VisitFields(Platform::FieldVisitor& fields) {
    fields("tierTitleText", tierTitleText)("featItems", featItems);
    fields("tierRewardIcon", tierRewardIcon)("nextTierButton", nextTierButton);
    fields("tierProgress", tierProgress)("tierProgressContainer", tierProgressContainer);
    fields("tierLevel", tierLevel)("tierLocalize", tierLocalize);
    fields("progressLocalize", progressLocalize);
}

void FeatsContainer::Inject(Platform::IObjectResolver& resolver) {
    featsMilestoneManager_ = resolver.ResolveOptional<Economy::FeatsMilestoneManager>();
    featsMilestoneCheckerService_ =
        resolver.ResolveOptional<Economy::FeatsMilestoneCheckerService>();
    // Kept as a plain pointer for later rebuilds, so the resolver has to outlive this container's
    // use of it.
    resolver_ = &resolver;
}

// The subscriptions go into the caller's disp and capture this container, so the caller must clear
// them before the container is gone.
void FeatsContainer::Init(Platform::CompositeDisposable& disp) {
    CreateFeats();
    UpdateViewProgress();
    if (Platform::TextLabel* label = tierLevel.Get(); label && featsMilestoneManager_) {
        label->SetText(
            LocalizationUtils::Localize(tierLocalize, featsMilestoneManager_->NumberTier()));
    }
    if (!featsMilestoneManager_) return;
    disp.Add(featsMilestoneManager_->OnTierChanged().Subscribe([this] { CreateFeats(); }));
    disp.Add(featsMilestoneManager_->OnTakeReward().Subscribe([this] { UpdateViewProgress(); }));
    if (featsMilestoneCheckerService_) {
        disp.Add(featsMilestoneCheckerService_->OnFeatProgress().Subscribe(
            [this](const Economy::FeatMilestoneSaveData&) { UpdateViewProgress(); }));
    }
    if (ZazeZode::UI::UIButton* button = nextTierButton.Get()) {
        // The manager needs no test in the callback, because Init has already returned if there is
        // none.
        disp.Add(button->OnClick().Subscribe([this] { featsMilestoneManager_->ToNextTier(); }));
    }
}

void FeatsContainer::CreateFeats() {
    if (!featsMilestoneManager_) return;
    const auto* tier = featsMilestoneManager_->TierData();
    if (tier != nullptr) {
        if (Platform::TextLabel* label = tierTitleText.Get()) {
            label->SetText(LocalizationUtils::Localize(tier->RewardLocalizeKey));
        }
    }
    if (Main::SkeletonOrImageController* icon = tierRewardIcon.Get()) {
        // The old adapter is disposed before it is replaced, even when the new tier has no reward
        // to show.
        if (viewAdapter_) viewAdapter_->Dispose();
        auto reward = featsMilestoneManager_->TierReward();
        viewAdapter_ = reward && resolver_ ? EconomyViewFactory::Get(reward, *resolver_) : nullptr;
        if (viewAdapter_) Platform::Forget(icon->Init(viewAdapter_->GetIcon()));
    }
    const auto& feats = featsMilestoneManager_->Feats();
    // Stops at the shorter of the two lists: with 5 feats and 4 rows the first 4 feats are shown.
    for (std::size_t i = 0; i < feats.size() && i < featItems.size(); ++i) {
        FeatItemController* row = featItems[i].Get();
        if (row == nullptr) continue;
        // The order matters: a row drops its subscriptions when disabled, so it is activated
        // before Init adds new ones, and it is injected first because Init reads the injected
        // services.
        row->GetNode().SetActive(true);
        if (resolver_ != nullptr) Platform::InjectHierarchy(row->GetNode(), *resolver_);
        row->Init(feats[i], true);
    }
    // Rows beyond the tier's feats are not part of it.
    for (std::size_t i = feats.size(); i < featItems.size(); ++i) {
        if (FeatItemController* row = featItems[i].Get()) row->GetNode().SetActive(false);
    }
    // Repeated here because a tier change calls this method alone, and the count must follow the
    // new feats.
    UpdateViewProgress();
}

// Counts completed feats whether or not their rewards were taken; 3 of 5 fills the progress
// pattern with 3 and 5.
void FeatsContainer::UpdateViewProgress() {
    if (!featsMilestoneManager_) return;
    const auto& feats = featsMilestoneManager_->Feats();
    const auto completed =
        std::count_if(feats.begin(), feats.end(), [](const auto& feat) { return feat.Completed; });
    // Cast to the signed type count_if returns, so the comparison below does not mix signed and
    // unsigned values.
    const auto all = static_cast<std::ptrdiff_t>(feats.size());
    if (Platform::TextLabel* label = tierProgress.Get()) {
        label->SetText(LocalizationUtils::Localize(
            progressLocalize, {std::to_string(completed), std::to_string(all)}));
    }
    // The manager is asked only once every feat is completed, and it has the last word. With no
    // feats 0 equals 0, so its answer alone decides.
    const bool ready = completed == all && featsMilestoneManager_->CheckUpgradeTier();
    if (ZazeZode::UI::UIButton* button = nextTierButton.Get()) button->GetNode().SetActive(ready);
    // The count and the button replace each other, so only one of them shows at a time.
    if (Platform::Node* node = tierProgressContainer.Get()) node->SetActive(!ready);
}

}  // namespace Tarnwell::Game::UI
