/*
 * Draws one milestone, either active with its progress and rewards or locked with the level that
 * opens it. Init picks the state by whether a save is given. Reward rows come from a pool built in
 * Awake, and each row is filled from an adapter kept in adapters_ until the next release. Inject
 * and Awake both hand the resolver to the pool, so they may run in either order.
 */
#include "game/ui/milestones/MilestoneItem.h"

#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/ui/prices/EconomyViewFactory.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI {

void MilestoneItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("viewController", viewController)("progressSlider", progressSlider);
    fields("progressText", progressText)("levelController", levelController);
    fields("rewardsContainer", rewardsContainer)("rewardItem", rewardItem);
    fields("unlockText", unlockText)("activeState", activeState)("inactiveState", inactiveState);
    fields("infoButton", infoButton)("CatLevelKey", CatLevelKey);
}

void MilestoneItem::Inject(Platform::IObjectResolver& resolver) {
    milestoneConfig_ = resolver.ResolveOptional<ZazeZode::Game::MilestoneConfig>();
    milestoneManager_ = resolver.ResolveOptional<Economy::MilestoneManager>();
    mergeManager_ = resolver.ResolveOptional<Board::MergeManager>();
    itemStorageService_ = resolver.ResolveOptional<Board::IItemStorageService>();
    itemsInfoRouter_ = resolver.ResolveOptional<Board::ItemsInfoRouter>();
    resolver_ = &resolver;
    // Applies when Awake has already built the pool; if Inject comes first, rewardsPool_ is still
    // null and Awake passes the resolver on instead.
    if (rewardsPool_) rewardsPool_->Init(resolver);
}

void MilestoneItem::Awake() {
    RewardMilestoneItem* original = rewardItem.Get();
    Platform::Node* parent = rewardsContainer.Get();
    if (original == nullptr || parent == nullptr) return;
    // The original only serves as a pattern for the pool, so it is hidden and doesn't show as an
    // extra reward.
    original->GetNode().SetActive(false);
    rewardsPool_ =
        std::make_unique<ZazeZode::UI::ViewPool<RewardMilestoneItem>>(*original, *parent);
    if (resolver_ != nullptr) rewardsPool_->Init(*resolver_);
}

void MilestoneItem::OnDestroy() {
    ReleaseRewards();
    rewardsPool_.reset();
}

void MilestoneItem::ReleaseRewards() {
    // The rows go back to the pool before the adapters that supplied their icons and amounts are
    // disposed.
    if (rewardsPool_) rewardsPool_->ReleaseAll();
    for (const auto& adapter : adapters_) adapter->Dispose();
    adapters_.clear();
}

const std::vector<RewardMilestoneItem*>& MilestoneItem::Rewards() const {
    // The method returns a reference, so the case without a pool needs an empty list that outlives
    // the call.
    static const std::vector<RewardMilestoneItem*> none;
    return rewardsPool_ ? rewardsPool_->PooledItems() : none;
}

void MilestoneItem::ShowInfo(const ZazeZode::Game::MergeItemKey& key) {
    if (itemsInfoRouter_) itemsInfoRouter_->ShowChainInfo(key);
}

void MilestoneItem::Init(const Economy::MilestoneSaveData* save, int number,
                         Platform::CompositeDisposable& disp) {
    if (Platform::Node* node = activeState.Get()) node->SetActive(save != nullptr);
    if (Platform::Node* node = inactiveState.Get()) node->SetActive(save == nullptr);
    if (save == nullptr) {
        const ZazeZode::Game::MilestonesLevelData* opening = nullptr;
        if (milestoneConfig_) {
            for (const auto& row : milestoneConfig_->MilestoneLevels) {
                // Takes the first row, in config order, whose WishCount exceeds number. With
                // counts 1, 2 and 4 and number 2, the third row is chosen, since 2 > 2 fails, and
                // its KrakenLevel goes into the text. The first match is the lowest level only if
                // the rows are in ascending order.
                if (row.WishCount > number) {
                    opening = &row;
                    break;
                }
            }
        }
        // If no level allows more than number, there is nothing to announce and the whole item is
        // hidden.
        GetNode().SetActive(opening != nullptr);
        if (opening != nullptr) {
            if (Platform::TextLabel* label = unlockText.Get()) {
                label->SetText(ZazeZode::Modules::Localization::LocalizationUtils::Localize(
                    CatLevelKey, opening->KrakenLevel));
            }
        }
        return;
    }
    GetNode().SetActive(true);
    const ZazeZode::Game::MilestoneData* data =
        milestoneManager_ ? milestoneManager_->GetMilestoneData(*save) : nullptr;
    if (data == nullptr) return;
    const std::string itemId = data->ItemKey.ToString();
    const auto* row = itemStorageService_ ? itemStorageService_->GetItemData(itemId) : nullptr;
    if (Main::UIItemViewController* view = viewController.Get(); view && row) {
        Platform::Forget(
            view->Init(row->GetComponent<ZazeZode::Game::MergeItemViewComponent>(), true));
    }
    const int grade = mergeManager_ ? mergeManager_->GetItemGrade(itemId) : 0;
    if (Main::ItemLevelController* level = levelController.Get()) {
        // A grade of 0, which also stands in for a missing merge manager, hides the level badge.
        level->GetNode().SetActive(grade > 0);
        if (grade > 0) level->Init(data->ItemKey);
    }
    if (Platform::TextLabel* label = progressText.Get()) {
        label->SetText(std::to_string(save->Progress) + "/" + std::to_string(data->TargetCount));
    }
    if (Platform::Slider* bar = progressSlider.Get()) {
        // The bar takes a fraction: progress 3 of 12 gives 0.25. A target of 0 or less gives an
        // empty bar instead of a division by zero.
        bar->SetValue(data->TargetCount > 0 ? static_cast<float>(save->Progress) /
                                                  static_cast<float>(data->TargetCount)
                                            : 0.0F);
    }
    // Init can run again on the same item, so the previous rows and adapters are released before
    // new ones are added.
    ReleaseRewards();
    if (rewardsPool_ && resolver_ != nullptr) {
        for (const auto& reward : data->Rewards) {
            std::shared_ptr<IEconomyEntityViewAdapter> adapter =
                EconomyViewFactory::Get(reward, *resolver_);
            // A reward without an adapter is skipped before a row is taken from the pool, so it
            // leaves no blank row.
            if (!adapter) continue;
            adapters_.push_back(adapter);
            rewardsPool_->Get().Init(adapter->GetIcon(), adapter->GetAmount());
        }
    }
    if (ZazeZode::UI::UIButton* button = infoButton.Get()) {
        // The key is copied into the handler, so a later click doesn't depend on the data pointer
        // still being valid.
        const ZazeZode::Game::MergeItemKey key = data->ItemKey;
        disp.Add(button->OnClick().Subscribe([this, key] { ShowInfo(key); }));
    }
}

}  // namespace Tarnwell::Game::UI
