#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "game/board/model/items/IItemCreator.h"
#include "game/board/model/items/IItemsFactory.h"
#include "game/board/model/items/ItemSaveData.h"
#include "game/board/model/items/MergeInfo.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/board/model/slots/SlotId.h"
#include "game/board/model/stations/IOpenedItemsManager.h"
#include "game/board/model/stations/IOpenedStationChainsManager.h"
#include "game/board/model/timers/IItemsTimeManager.h"
#include "game/data/merge/MergeConfig.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class SlotsManager;

// The one way to make a board item: the kind's creator registers it, it is placed in a slot,
// and every step a new item brings follows (charge timer, quests, discovery, opened chains,
// tutorial, spawn rewards).
class ItemsFactory final : public ZazeZode::Core::IManager, public IItemsFactory {
    BUNKER_TYPE("Tarnwell.Game.Board", ItemsFactory, "Tarnwell.Game")

public:
    // The tutorial and the rewards service are looked up at each use and skipped while the
    // program has none.
    explicit ItemsFactory(Platform::IObjectResolver& resolver);

    // The first creator, in registration order, for the kind; none when no creator is.
    IItemCreator* GetItemCreator(const ZazeZode::Game::MergeItemData& itemData) const;

    // A new item of the kind in the target slot, or without one in the free slot with the
    // lowest index. None, with nothing changed, for a kind without row or creator, and
    // (logged) for a target slot the field lacks or that holds an item, or a full board.
    std::optional<ItemSaveData> CreateItem(std::string_view dataId,
                                           const std::optional<SlotId>& targetSlotId,
                                           const std::optional<SlotId>& sourceSlotId,
                                           const MergeInfo* mergeInfo) override;

private:
    std::optional<SlotId> PlaceFor(std::string_view dataId,
                                   const std::optional<SlotId>& targetSlotId) const;
    void TakeSpawnRewards(const ZazeZode::Game::MergeItemData& itemData);

    Platform::IObjectResolver& resolver_;
    std::vector<std::shared_ptr<IItemCreator>> creators_;
    std::shared_ptr<const ZazeZode::Game::MergeConfig> mergeConfig_;
    std::shared_ptr<SlotsManager> slotsManager_;
    Platform::Lazy<IFeatsMilestoneCheckerService> featsChecker_;
    Platform::Lazy<IItemsTimeManager> itemsTimeManager_;
    Platform::Lazy<IOpenedItemsManager> openedItemsManager_;
    Platform::Lazy<IOpenedStationChainsManager> openedChainsManager_;
};

}  // namespace Tarnwell::Game::Board
