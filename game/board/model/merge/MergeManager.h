#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "game/board/model/items/ItemSaveData.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/board/model/progress/IProgressItemsManager.h"
#include "game/board/model/slots/SlotId.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/data/merge/MergeConfig.h"
#include "game/economy/availability/IAvailabilityManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class ItemStorageService;
class ItemsFactory;
class SlotsManager;

// The merge rules over the chains: grades, whether two items may merge, the merge itself.
// It also puts the first station on the board of a new game.
class MergeManager final : public ZazeZode::Core::IManager {
    BUNKER_TYPE("Tarnwell.Game.Board", MergeManager, "Tarnwell.Game")

public:
    explicit MergeManager(Platform::IObjectResolver& resolver);

    // On the first launch: one item of the first station kind of the merge config, in the
    // free slot with the lowest index.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> PostInit() override;

    // The target slot of each merge, after the merged item is on the board.
    Platform::Observable<SlotId> OnMerge() const { return onMerge_; }
    // When not empty, only items of these kinds merge (the tutorial sets it); not saved.
    const std::vector<ZazeZode::Game::MergeItemKey>& AvailableMergeItems() const {
        return availableMergeItems_;
    }

    // The row two items of the kind merge into, or none: the following key of the first chain
    // holding the kind, or past its last key its top item while that is available; otherwise
    // later chains are asked.
    const ZazeZode::Game::MergeItemData* GetNextItemGrade(
        const ZazeZode::Game::MergeItemData* itemData) const;
    // The chain has a top item and its feature, if it names one, is open.
    bool HasAvailableMaxItemInGrade(const ZazeZode::Game::ItemChainData& chain) const;
    // The grade the player sees: the kind's place in its first chain, not counting the keys
    // of that chain whose kind shows no grade; 0 for a kind in no chain.
    int GetItemGrade(std::string_view dataId) const;
    // 0-based place of the kind in its first chain; -1 when in no chain.
    int GetPositionInChain(std::string_view dataId) const;
    // Some chain ends with the kind.
    bool IsMaxGrade(std::string_view dataId) const;
    const ZazeZode::Game::ItemChainData* GetItemChain(
        const ZazeZode::Game::MergeItemKey& key) const;
    // An empty list lets every kind merge again.
    void SetAvailableItems(std::vector<ZazeZode::Game::MergeItemKey> keys);

    // Both items exist, are of one kind that has a next grade and that may merge now.
    bool CheckMergeItems(std::string_view firstId, std::string_view secondId) const;
    bool CheckMergeItems(const ItemSaveData* first, const ItemSaveData* second) const;
    // Merges the dragged item into the item in the target slot: both leave the board, the
    // next grade takes the target slot. False, with nothing changed, when the test fails or
    // the dragged item is the target's.
    bool TryMergeItems(const std::string& draggedItemId, const SlotId& targetSlotId);

private:
    bool IsFeatureOpen(const ZazeZode::Game::OpenConditionKey& key) const;
    bool IsAllowed(std::string_view dataId) const;

    std::shared_ptr<const ZazeZode::Game::ItemChainsConfig> chainsConfig_;
    std::shared_ptr<const ZazeZode::Game::MergeConfig> mergeConfig_;
    std::shared_ptr<SlotsManager> slotsManager_;
    std::shared_ptr<ItemStorageService> itemStorage_;
    std::shared_ptr<ItemsFactory> itemsFactory_;
    Platform::Lazy<IProgressItemsManager> progressItemsManager_;
    Platform::Lazy<IFeatsMilestoneCheckerService> featsChecker_;
    Platform::Lazy<Economy::IAvailabilityManager> availabilityManager_;
    Platform::Lazy<ZazeZode::Core::IChronometerManager> chronometer_;
    std::vector<ZazeZode::Game::MergeItemKey> availableMergeItems_;
    Platform::Subject<SlotId> onMerge_;
};

}  // namespace Tarnwell::Game::Board
