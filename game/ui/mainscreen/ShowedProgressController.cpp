/*
 * Shows one progress item with its picture, its reward and a progress text. Init keeps the shared
 * record and looks up the item's data by Id, then starts the picture and reward loads without
 * awaiting them and sets the text through UpdateProgress. Later calls to UpdateProgress refresh
 * just the text, and only for the same Id. The services are resolved as optional, so each use
 * checks for null and a missing one leaves its part empty or falls back to the percentage.
 */
#include "game/ui/mainscreen/ShowedProgressController.h"

#include <cmath>

#include "game/data/merge/components/InteractionRewardComponent.h"
#include "game/data/merge/components/MergeItemViewComponent.h"
#include "game/data/rewards/ItemReward.h"
#include "platform/async/Forget.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "ui/localization/LocalizationUtils.h"

namespace Tarnwell::Game::UI::Main {

namespace {
using ZazeZode::Modules::Localization::LocalizationUtils;
}  // namespace

void ShowedProgressController::VisitFields(Platform::FieldVisitor& fields) {
    fields("itemViewController", itemViewController)("rewardController", rewardController);
    fields("progressText", progressText)("maxLocalize", maxLocalize);
    fields("activeLocalize", activeLocalize);
}

void ShowedProgressController::Inject(Platform::IObjectResolver& resolver) {
    progressItemsManager_ = resolver.ResolveOptional<Board::ProgressItemsManager>();
    itemStorageService_ = resolver.ResolveOptional<Board::IItemStorageService>();
    progressItemsConfig_ = resolver.ResolveOptional<ZazeZode::Game::ProgressItemsConfig>();
}

Platform::Task<> ShowedProgressController::Init(Record item) {
    currentItem_ = std::move(item);
    // A null record is still stored, which makes UpdateProgress ignore every call until the next
    // Init with a real one.
    if (!currentItem_) co_return;
    const ZazeZode::Game::MergeItemData* kind =
        itemStorageService_ ? itemStorageService_->GetItemData(currentItem_->Id) : nullptr;
    if (UIItemViewController* view = itemViewController.Get()) {
        const auto* component =
            kind ? kind->GetComponent<ZazeZode::Game::MergeItemViewComponent>() : nullptr;
        Platform::Forget(view->Init(component, true));
    }
    InitReward(kind);
    UpdateProgress(currentItem_);
}

void ShowedProgressController::InitReward(const ZazeZode::Game::MergeItemData* kind) {
    Platform::Forget(InitRewardAsync(kind));
}

Platform::Task<> ShowedProgressController::InitRewardAsync(
    const ZazeZode::Game::MergeItemData* kind) {
    // Nothing awaits this task, so it holds its own reference to keep the component's memory valid
    // across the wait below.
    auto keep = shared_from_this();
    const auto* rewards =
        kind ? kind->GetComponent<ZazeZode::Game::InteractionRewardComponent>() : nullptr;
    std::shared_ptr<RewardController::Reward::element_type> first;
    // Only the front entry counts, and only if it is an ItemReward. With any other kind in front,
    // first stays null and the reward view is hidden, even if an ItemReward follows.
    if (rewards != nullptr && !rewards->Rewards.empty() &&
        std::dynamic_pointer_cast<ZazeZode::Game::ItemReward>(rewards->Rewards.front())) {
        first = rewards->Rewards.front();
    }
    RewardController* reward = rewardController.Get();
    if (first && reward != nullptr) {
        Platform::Task<> shown = reward->InitByReward(first, false);
        co_await std::move(shown);
    }
    // The component may have been destroyed during the wait. The reference is also fetched again
    // below instead of reusing the pointer taken before it.
    if (IsDestroyed()) co_return;
    if (RewardController* view = rewardController.Get())
        view->GetNode().SetActive(first != nullptr);
}

void ShowedProgressController::UpdateProgress(const Record& item) {
    // The argument only has to match by Id; the numbers shown come from the record kept by Init.
    if (!item || !currentItem_ || item->Id != currentItem_->Id) return;
    Platform::TextLabel* label = progressText.Get();
    if (label == nullptr) return;
    const ZazeZode::Game::ItemProgressData* row =
        progressItemsConfig_ ? progressItemsConfig_->Find(currentItem_->Id) : nullptr;
    // The limit is tested first, so an item at its limit shows the max text even while one is on
    // the board.
    if (row != nullptr && row->HasLimit && progressItemsManager_ &&
        currentItem_->SpawnCount >= progressItemsManager_->CalculateLimit(row->KeyName)) {
        label->SetText(LocalizationUtils::Localize(maxLocalize));
    } else if (row != nullptr && progressItemsManager_ &&
               progressItemsManager_->IsActiveOnField(row->KeyName.ToString())) {
        label->SetText(LocalizationUtils::Localize(activeLocalize));
    } else {
        // The fraction is cut, not rounded: 99.9 shows as "99%", so "100%" never appears early.
        label->SetText(
            std::to_string(static_cast<int>(std::trunc(currentItem_->PercentsProgress))) + "%");
    }
}

}  // namespace Tarnwell::Game::UI::Main
