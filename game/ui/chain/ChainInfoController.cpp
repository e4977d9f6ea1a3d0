/*
 * Builds the list of rows for one item's chain out of a pool. Inject must precede Init, which
 * makes the pool; until then Show and Hide do nothing. Show looks up the chain and its source
 * station, fills the rows, rebuilds the layout and moves the glow. Hide clears the rows and
 * returns them to the pool; Show releases nothing itself, so Hide belongs between two shows.
 */
#include "game/ui/chain/ChainInfoController.h"

#include <algorithm>

#include "game/data/merge/components/InteractionRewardComponent.h"
#include "game/data/rewards/ItemReward.h"
#include "game/data/rewards/RandomReward.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/layout/LayoutRebuilder.h"

namespace Tarnwell::Game::UI::Chain {

namespace {

using ZazeZode::Game::MergeItemKey;

// Looks one level deep: only item rewards directly inside a random reward are matched. An item
// reward standing alone in the component's list does not count, nor does a random reward nested in
// another.
bool SpawnsKind(const ZazeZode::Game::MergeItemData& station, const MergeItemKey& kind) {
    const auto* rewards = station.GetComponent<ZazeZode::Game::InteractionRewardComponent>();
    if (rewards == nullptr) return false;
    return std::ranges::any_of(rewards->Rewards, [&kind](const auto& reward) {
        const auto* random = dynamic_cast<const ZazeZode::Game::RandomReward*>(reward.get());
        return random != nullptr &&
               std::ranges::any_of(random->RandomRewards, [&kind](const auto& entry) {
                   const auto* item =
                       dynamic_cast<const ZazeZode::Game::ItemReward*>(entry.RandomReward.get());
                   return item != nullptr && item->MergeItemKey == kind;
               });
    });
}

// Rows returns a reference, so the empty case needs a vector that outlives the call.
const std::vector<MergeItemInfoController*>& NoRows() {
    static const std::vector<MergeItemInfoController*> none;
    return none;
}

}  // namespace

ChainInfoController::ChainInfoController() = default;
ChainInfoController::~ChainInfoController() = default;

void ChainInfoController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("infoTemplate", infoTemplate).Required("itemsContainer", itemsContainer);
    fields("currentItemGlow", currentItemGlow)("scrollRect", scrollRect);
    fields("stationSourceController", stationSourceController);
}

void ChainInfoController::Inject(Platform::IObjectResolver& resolver) {
    // Kept as a plain pointer for Init, so the resolver has to live until then.
    resolver_ = &resolver;
    itemChainsConfig_ = resolver.ResolveOptional<ZazeZode::Game::ItemChainsConfig>();
    mergeConfig_ = resolver.ResolveOptional<ZazeZode::Game::MergeConfig>();
    mergeManager_ = resolver.ResolveOptional<Board::MergeManager>();
}

void ChainInfoController::Init() {
    // An existing pool makes repeated calls harmless. With the template or container unset no pool
    // is made, and a later call may try again.
    if (itemsPool_ || infoTemplate.Get() == nullptr || itemsContainer.Get() == nullptr) return;
    itemsPool_ = std::make_unique<ZazeZode::UI::ViewPool<MergeItemInfoController>>(
        *infoTemplate.Get(), itemsContainer.Get()->GetNode());
    if (resolver_ != nullptr) itemsPool_->Init(*resolver_);
}

const std::vector<MergeItemInfoController*>& ChainInfoController::Rows() const {
    return itemsPool_ ? itemsPool_->PooledItems() : NoRows();
}

const ZazeZode::Game::MergeItemData* ChainInfoController::FindSourceStation(
    const ZazeZode::Game::ItemChainData& chain) const {
    if (!mergeConfig_ || chain.Keys.empty()) return nullptr;
    for (const ZazeZode::Game::MergeItemData* row : mergeConfig_->GetTypedDataList()) {
        // The first matching station in config order wins, and only the chain's first key is
        // compared.
        if (row->Prefix() == "Station/" && SpawnsKind(*row, chain.Keys.front())) return row;
    }
    return nullptr;
}

void ChainInfoController::Show(const MergeItemKey& key) {
    if (!itemsPool_) return;
    const ZazeZode::Game::ItemChainData* chain =
        itemChainsConfig_ ? itemChainsConfig_->GetItemChain(key) : nullptr;
    const ZazeZode::Game::MergeItemData* station = chain ? FindSourceStation(*chain) : nullptr;
    if (StationSourceController* source = stationSourceController.Get()) {
        source->GetNode().SetActive(station != nullptr);
        if (station != nullptr) {
            // Without a merge manager the station is shown with grade 0.
            source->Init(*station, mergeManager_ ? mergeManager_->GetItemGrade(station->Id()) : 0);
        }
    }

    MergeItemInfoController* current = nullptr;
    auto add = [&](const MergeItemKey& rowKey, bool isCurrent) {
        MergeItemInfoController& row = itemsPool_->Get();
        row.Init(rowKey, isCurrent);
        // Only the first row marked current is remembered for the glow.
        if (isCurrent && current == nullptr) current = &row;
    };
    if (chain != nullptr) {
        // With keys A, B, C and B chosen, three rows are made and the second is current. If the
        // top item is available it follows as a fourth row, not marked current.
        for (const MergeItemKey& rowKey : chain->Keys) add(rowKey, rowKey == key);
        if (mergeManager_ && mergeManager_->HasAvailableMaxItemInGrade(*chain)) {
            add(chain->MaxItemInChain.ItemKey, false);
        }
    } else {
        // An item without a chain still gets a single row, marked as current.
        add(key, true);
    }

    if (StationSourceController* source = stationSourceController.Get()) {
        // Moved to the front only after the rows have been taken from the pool.
        source->GetNode().SetAsFirstSibling();
    }
    // Rebuilt at once, before MoveGlowTo reads a position from the row.
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*itemsContainer.Get());
    if (current != nullptr) MoveGlowTo(*current);
}

void ChainInfoController::MoveGlowTo(MergeItemInfoController& row) {
    Platform::Node* glow = currentItemGlow.Get();
    Platform::Node* holder = row.GlowContainer();
    if (glow == nullptr || holder == nullptr) return;
    // Placed by its own rect inside the holder, which stretches over the row.
    glow->SetParent(holder, false);
    // Keeps x and replaces the rest: a glow at (12, 5, 3) with a holder at y = -40 ends at (12,
    // -40, 0).
    Platform::Vector3 position = glow->GetTransform().LocalPosition();
    position.y = holder->GetTransform().LocalPosition().y;
    position.z = 0.0F;
    glow->GetTransform().SetLocalPosition(position);
}

void ChainInfoController::Hide() {
    if (!itemsPool_) return;
    // Rows are cleared while the pool still lists them, before ReleaseAll takes them back.
    for (MergeItemInfoController* row : itemsPool_->PooledItems()) row->ClearItems();
    itemsPool_->ReleaseAll();
}

}  // namespace Tarnwell::Game::UI::Chain
