#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/contracts/app/IManager.h"
#include "core/contracts/economy/IRewardsManager.h"
#include "game/board/model/chests/ChestsState.h"
#include "game/board/model/chests/IChestsManager.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/board/model/slots/SlotId.h"
#include "game/data/chests/ChestsConfig.h"
#include "game/data/merge/infos/ChestItemInfo.h"
#include "platform/async/Task.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class ItemStorageService;
class SlotsManager;

// Chests in two forms: a board chest is an item with a number of uses, each granting one
// draw of its kind's reward, the last one taking the chest away; a config chest, granted by
// a chest reward, gives all its rewards at once when opened.
class ChestsManager final : public ZazeZode::Core::IManager, public IChestsManager {
    BUNKER_TYPE("Tarnwell.Game.Board", ChestsManager, "Tarnwell.Game")

public:
    using TakeResultList = ZazeZode::Adapters::Modules::Economy::TakeResultList;

    // The chests config, the state, the board's slots and registry; the quests and the
    // rewards at first use.
    explicit ChestsManager(Platform::IObjectResolver& resolver);

    // The slot of a chest whose last use was taken, before the chest leaves it.
    Platform::Observable<SlotId> OnDisappeared() const { return onDisappeared_.AsObservable(); }

    // Records the uses of a new chest item; nothing for an item that is no chest.
    void AddChestItem(const std::string& itemId) override;
    // The chest has all its uses, or no record at all.
    bool IsClosedChest(std::string_view itemId) const;
    // True when a use was taken. On a full board only the last use, which frees the chest's
    // slot, is taken; a chest without a record is left closed.
    bool TryOpenChestItem(const std::string& itemId);
    // None, logged, when no chest has the id.
    const ZazeZode::Game::ChestData* GetChestData(std::string_view chestId) const;
    Platform::Task<std::optional<TakeResultList>> OpenChest(std::string chestId) override;

private:
    const ZazeZode::Game::ChestItemInfo* ChestInfo(std::string_view itemId) const;

    std::shared_ptr<const ZazeZode::Game::ChestsConfig> config_;
    std::shared_ptr<ChestsState> state_;
    std::shared_ptr<SlotsManager> slotsManager_;
    std::shared_ptr<ItemStorageService> itemStorage_;
    Platform::Lazy<IFeatsMilestoneCheckerService> featsChecker_;
    Platform::Lazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
    Platform::Subject<SlotId> onDisappeared_;
};

}  // namespace Tarnwell::Game::Board
