/*
 * Shows one active milestone at a time and pages through the rest with a wrapping index. Init
 * builds the reward pool, fills the view and subscribes; from then on manager events and button
 * clicks lead back to the two update methods. UpdateViewMilestone redraws item, grade, rewards,
 * text and paging, while UpdateViewProgress rewrites just the text. Both read the manager's list
 * afresh and bring the index back into range before using it, so no copy of a milestone is kept
 * here.
 */
#include "game/ui/mainscreen/MilestoneController.h"

#include "game/data/keys/ScreenKeys.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/ui/prices/EconomyViewFactory.h"
#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Main {

namespace {

// An unset reference is skipped, so a prefab may leave a button out.
template <class T>
void SetActive(const Platform::ComponentRef<T>& component, bool active) {
    if (T* target = component.Get()) target->GetNode().SetActive(active);
}

}  // namespace

MilestoneController::MilestoneController() = default;
MilestoneController::~MilestoneController() = default;

void MilestoneController::VisitFields(Platform::FieldVisitor& fields) {
    fields("content", content)("progressText", progressText);
    fields("nextButton", nextButton)("prevButton", prevButton);
    fields("itemViewController", itemViewController);
    fields("openInfoScreenButton", openInfoScreenButton)("levelController", levelController);
    fields("rewardItem", rewardItem)("rewardsContainer", rewardsContainer);
}

void MilestoneController::Inject(Platform::IObjectResolver& resolver) {
    // ChangeRewards and the pool need the resolver long after injection, so it must outlive this
    // component.
    resolver_ = &resolver;
    milestoneManager_ = resolver.ResolveOptional<Economy::MilestoneManager>();
    availabilityManager_ = resolver.ResolveOptional<Economy::AvailabilityManager>();
    itemStorageService_ = resolver.ResolveOptional<Board::IItemStorageService>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
}

const std::vector<RewardMilestoneItem*>& MilestoneController::Rewards() const {
    // The shared empty list lets the method return a reference even before Init or after
    // OnDestroy, when there is no pool.
    static const std::vector<RewardMilestoneItem*> none;
    return rewardsPool_ ? rewardsPool_->PooledItems() : none;
}

// Signed on purpose: the paging arithmetic and the comparisons with the index are done in int.
// Without a manager the count is 0.
int MilestoneController::Count() const {
    return milestoneManager_ ? static_cast<int>(milestoneManager_->ActiveMilestones().size()) : 0;
}

void MilestoneController::Init() {
    // Clearing first keeps a second Init from leaving each handler subscribed twice.
    subscriptions_.Clear();
    // With the template, the container or the resolver missing no pool is made here, and
    // ChangeRewards returns at once when there is none.
    if (rewardItem.Get() != nullptr && rewardsContainer.Get() != nullptr && resolver_ != nullptr) {
        rewardsPool_ = std::make_unique<ZazeZode::UI::ViewPool<RewardMilestoneItem>>(
            *rewardItem.Get(), rewardsContainer.Get()->GetNode());
        rewardsPool_->Init(*resolver_);
    }
    currentIndex_ = 0;
    UpdateViewMilestone();
    UpdateViewProgress();
    if (milestoneManager_) {
        // The handlers hold a bare this, which is why OnDestroy has to drop them.
        subscriptions_.Add(
            milestoneManager_->OnMilestoneChanged().Subscribe([this] { ChangeMilestones(); }));
        subscriptions_.Add(
            milestoneManager_->OnMilestoneProgress().Subscribe([this] { UpdateViewProgress(); }));
    }
    if (ZazeZode::UI::UIButton* button = nextButton.Get()) {
        subscriptions_.Add(button->OnClick().Subscribe([this] { ShowNextMilestone(); }));
    }
    if (ZazeZode::UI::UIButton* button = prevButton.Get()) {
        subscriptions_.Add(button->OnClick().Subscribe([this] { ShowPrevMilestone(); }));
    }
    if (ZazeZode::UI::UIButton* button = openInfoScreenButton.Get()) {
        subscriptions_.Add(button->OnClick().Subscribe([this] { OpenInfoScreen(); }));
    }
    // Opening a feature can make the manager active, so the whole strip is checked again whichever
    // key was opened.
    if (availabilityManager_) {
        subscriptions_.Add(availabilityManager_->OnOpenFeature().Subscribe(
            [this](const ZazeZode::Game::OpenConditionKey&) {
                UpdateViewMilestone();
                UpdateViewProgress();
            }));
    }
}

void MilestoneController::UpdateViewMilestone() {
    const bool active = milestoneManager_ && milestoneManager_->IsActive();
    if (Platform::Node* node = content.Get()) node->SetActive(active);
    if (!active) return;
    const int count = Count();
    // The list may have shrunk since the last draw: index 2 with two milestones left returns to 0.
    if (currentIndex_ >= count) currentIndex_ = 0;
    if (count > 0) {
        const Economy::MilestoneSaveData& slot =
            milestoneManager_->ActiveMilestones()[static_cast<std::size_t>(currentIndex_)];
        // Without a data row the item, grade and rewards keep what they last showed; the progress
        // text below is still rewritten.
        if (const ZazeZode::Game::MilestoneData* row = milestoneManager_->GetMilestoneData(slot)) {
            const ZazeZode::Game::MergeItemData* kind =
                itemStorageService_ ? itemStorageService_->GetItemData(row->ItemKey.ToString())
                                    : nullptr;
            if (UIItemViewController* view = itemViewController.Get()) {
                // An unknown item kind gives a null component, which is passed on to the view as
                // it is.
                const auto* component =
                    kind ? kind->GetComponent<ZazeZode::Game::MergeItemViewComponent>() : nullptr;
                Platform::Forget(view->Init(component, true));
            }
            if (ItemLevelController* level = levelController.Get()) level->Init(row->ItemKey);
            ChangeRewards(row->Rewards);
        }
    }
    UpdateViewProgress();
    SetActive(nextButton, count > 1);
    SetActive(prevButton, count > 1);
}

// Separate from the full redraw so that a progress event does not rebuild the rewards.
void MilestoneController::UpdateViewProgress() {
    if (!milestoneManager_ || !milestoneManager_->IsActive()) return;
    const int count = Count();
    Platform::TextLabel* label = progressText.Get();
    if (label == nullptr || count == 0) return;
    if (currentIndex_ >= count) currentIndex_ = 0;
    const Economy::MilestoneSaveData& slot =
        milestoneManager_->ActiveMilestones()[static_cast<std::size_t>(currentIndex_)];
    const ZazeZode::Game::MilestoneData* row = milestoneManager_->GetMilestoneData(slot);
    // Progress 3 of a target of 10 reads "3/10"; with no data row the target is written as 0.
    label->SetText(std::to_string(slot.Progress) + "/" +
                   std::to_string(row ? row->TargetCount : 0));
}

void MilestoneController::ChangeRewards(
    const std::vector<std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward>>& rewards) {
    if (!rewardsPool_ || resolver_ == nullptr) return;
    // Everything goes back to the pool before the new rewards are drawn, so none of the previous
    // milestone's items stay in use.
    rewardsPool_->ReleaseAll();
    for (const auto& reward : rewards) {
        // The static cast checks nothing at run time: each reward in the list must really be of
        // the factory's entity type.
        std::shared_ptr<IEconomyEntityViewAdapter> adapter = EconomyViewFactory::Get(
            std::static_pointer_cast<EconomyViewFactory::Entity::element_type>(reward), *resolver_);
        RewardMilestoneItem& item = rewardsPool_->Get();
        if (adapter) {
            Platform::AssetReference icon = adapter->GetIcon();
            // An icon with an empty key is handed on as no icon at all.
            item.Init(icon.Key().empty() ? std::nullopt : std::optional(icon),
                      adapter->GetAmount());
            // The strip shows a still picture and text; nothing of the adapter is followed.
            adapter->Dispose();
        } else {
            // A reward without an adapter still takes an item, filled blank, so the strip has as
            // many items as there are rewards.
            item.Init(std::nullopt, std::string());
        }
    }
}

void MilestoneController::ShowNextMilestone() {
    const int count = Count();
    if (count == 0) return;
    // Wraps past the end: with 3 milestones, index 2 goes to 0. The zero check above also guards
    // the remainder from a division by zero.
    currentIndex_ = (currentIndex_ + 1) % count;
    UpdateViewMilestone();
}

void MilestoneController::ShowPrevMilestone() {
    const int count = Count();
    if (count == 0) return;
    // Wraps below the start: with 3 milestones, index 0 goes to 2.
    currentIndex_ = currentIndex_ - 1 < 0 ? count - 1 : currentIndex_ - 1;
    UpdateViewMilestone();
}

void MilestoneController::ChangeMilestones() {
    // After a change the old index could point at a different milestone, so the strip starts from
    // the first.
    currentIndex_ = 0;
    UpdateViewMilestone();
}

void MilestoneController::OpenInfoScreen() {
    if (!screenSystem_) return;
    Platform::Forget(
        screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::AlertOrder::MilestonesAlert, true));
}

void MilestoneController::OnDestroy() {
    // Handlers go before the pool, so no event can reach the rewards while they are being torn
    // down.
    subscriptions_.Clear();
    rewardsPool_.reset();
}

}  // namespace Tarnwell::Game::UI::Main
