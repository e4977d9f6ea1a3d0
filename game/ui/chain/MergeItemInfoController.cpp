/*
 * Fills one row of the chain list from an item key: picture, grade badge, stats, possible drops,
 * and the colour and height that mark the current item. Item data comes from the merge config and
 * the discovered state from the opened items manager, and the row copes with either being absent.
 * Stat and chance rows are copied from templates and remembered in two lists. Init only appends to
 * those lists, so ClearItems has to run before the same object is filled again.
 */
#include "game/ui/chain/MergeItemInfoController.h"

#include "game/data/merge/components/InteractionRewardComponent.h"
#include "game/data/merge/components/ItemInfoComponent.h"
#include "game/data/merge/infos/ChestItemInfo.h"
#include "game/data/merge/infos/StationItemInfo.h"
#include "game/data/rewards/ItemReward.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Chain {

namespace {

// A copy of the template under the parent, injected; null without either.
template <class T>
T* MakeUnder(T* original, Platform::Node* parent, Platform::IObjectResolver* resolver) {
    if (original == nullptr || parent == nullptr) return nullptr;
    Platform::InstantiateParams params;
    params.parent = parent;
    // Passed on so that the copy's components can resolve their own services before the caller
    // runs their Init.
    params.resolver = resolver;
    Platform::Node& copy = Platform::Instantiate(original->GetNode(), params);
    copy.SetActive(true);
    return copy.GetComponent<T>();
}

}  // namespace

void MergeItemInfoController::VisitFields(Platform::FieldVisitor& fields) {
    fields("viewController", viewController)("statsContainer", statsContainer);
    fields("glowContainer", glowContainer)("statItemTemplate", statItemTemplate);
    fields("itemLevelController", itemLevelController);
    fields("chanceSpawnItemTemplate", chanceSpawnItemTemplate);
    fields("chanceSpawnItemsContainer", chanceSpawnItemsContainer)("bgImage", bgImage);
    fields("currentItemColor", currentItemColor)("otherItemColor", otherItemColor);
    fields("openedItemColor", openedItemColor)("lockedItemColor", lockedItemColor);
    fields("heightController", heightController);
    fields("currentElementHeight", currentElementHeight);
    fields("anotherElementHeight", anotherElementHeight);
}

void MergeItemInfoController::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
    mergeConfig_ = resolver.ResolveOptional<ZazeZode::Game::MergeConfig>();
    statInfoFactory_ = resolver.ResolveOptional<Factories::Stats::StatInfoFactory>();
    openedItemsManager_ = resolver.ResolveOptional<Board::OpenedItemsManager>();
}

void MergeItemInfoController::Init(const ZazeZode::Game::MergeItemKey& key, bool isCurrent) {
    key_ = key;
    const std::string id = key.ToString();
    if (Main::ItemLevelController* badge = itemLevelController.Get()) badge->Init(key);
    const ZazeZode::Game::MergeItemData* data = mergeConfig_ ? mergeConfig_->Get(id) : nullptr;
    // Without the manager the item counts as undiscovered and is shown locked.
    const bool opened = openedItemsManager_ && openedItemsManager_->IsOpenedItem(id);
    if (Main::UIItemViewController* picture = viewController.Get()) {
        Platform::Forget(picture->Init(
            data ? data->GetComponent<ZazeZode::Game::MergeItemViewComponent>() : nullptr, true));
        // The picture's Init is not awaited, so the tint is set without waiting for it to finish.
        picture->SetColor(opened ? openedItemColor : lockedItemColor);
    }
    if (statInfoFactory_) {
        for (const Factories::Stats::StatInfo& stat : statInfoFactory_->Create(id)) {
            Main::StatItem* row =
                MakeUnder(statItemTemplate.Get(), statsContainer.Get(), resolver_);
            // The template and container stay the same throughout the loop, so once a copy fails
            // the next would fail too.
            if (row == nullptr) break;
            // The last argument is the locked flag: an undiscovered item still lists its stats,
            // but as locked ones.
            Platform::Forget(row->Init(stat.StatType, stat.Asset, stat.Value, stat.Title, !opened));
            statsItems_.emplace_back(row);
        }
    }
    // The discovered state is not asked here, so a locked item lists its drops as well.
    if (data) CreateChances(*data);
    if (Platform::CanvasImage* background = bgImage.Get()) {
        background->SetColor(isCurrent ? currentItemColor : otherItemColor);
    }
    if (Platform::LayoutElement* height = heightController.Get()) {
        // With the default heights the current row is 80 high and the others 64.
        height->SetPreferredHeight(isCurrent ? currentElementHeight : anotherElementHeight);
    }
}

void MergeItemInfoController::CreateChances(const ZazeZode::Game::MergeItemData& data) {
    const auto* info = data.GetComponent<ZazeZode::Game::ItemInfoComponent>();
    if (info == nullptr || !info->ItemInfo) return;
    // The two kinds keep their drops in different places: a station in a separate reward
    // component, a chest inside its own info. Any other kind gets no chance rows.
    if (dynamic_cast<const ZazeZode::Game::StationItemInfo*>(info->ItemInfo.get()) != nullptr) {
        const auto* rewards = data.GetComponent<ZazeZode::Game::InteractionRewardComponent>();
        if (rewards == nullptr) return;
        for (const auto& reward : rewards->Rewards) {
            // Fixed rewards carry no chances, so only the random ones are listed.
            if (const auto* random =
                    dynamic_cast<const ZazeZode::Game::RandomReward*>(reward.get())) {
                AddChances(*random);
            }
        }
    } else if (const auto* chest =
                   dynamic_cast<const ZazeZode::Game::ChestItemInfo*>(info->ItemInfo.get())) {
        if (chest->Rewards) AddChances(*chest->Rewards);
    }
}

void MergeItemInfoController::AddChances(const ZazeZode::Game::RandomReward& reward) {
    for (const ZazeZode::Game::RandomRewardData& entry : reward.RandomRewards) {
        const auto* item =
            dynamic_cast<const ZazeZode::Game::ItemReward*>(entry.RandomReward.get());
        // Entries that give something other than an item are left out, and the rest are not
        // rescaled. With weights of 70 for an item and 30 for another reward, one row reading 70%
        // appears, so the rows need not add up to 100.
        if (item == nullptr) continue;
        ChanceSpawnItem* row =
            MakeUnder(chanceSpawnItemTemplate.Get(), chanceSpawnItemsContainer.Get(), resolver_);
        if (row == nullptr) return;
        // An item missing from the config still gets its row and its percentage, only with a null
        // view for the picture.
        const ZazeZode::Game::MergeItemData* rewarded =
            mergeConfig_ ? mergeConfig_->Get(item->MergeItemKey.ToString()) : nullptr;
        // The design weight as it stands, cut toward zero.
        row->Init(
            rewarded ? rewarded->GetComponent<ZazeZode::Game::MergeItemViewComponent>() : nullptr,
            static_cast<int>(entry.Chance));
        chanceSpawnItems_.emplace_back(row);
    }
}

// Can be called twice in a row: the second call finds both lists empty.
void MergeItemInfoController::ClearItems() {
    for (const auto& row : statsItems_) {
        if (Main::StatItem* view = row.Get()) Platform::Destroy(view->GetNode());
    }
    for (const auto& row : chanceSpawnItems_) {
        if (ChanceSpawnItem* view = row.Get()) Platform::Destroy(view->GetNode());
    }
    statsItems_.clear();
    chanceSpawnItems_.clear();
}

}  // namespace Tarnwell::Game::UI::Chain
