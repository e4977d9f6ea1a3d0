#pragma once

#include <memory>
#include <string>

#include "core/contracts/app/IManager.h"
#include "core/contracts/economy/IRewardsManager.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/data/keys/MergeItemKey.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {
class MilestoneManager;
}

namespace Tarnwell::Game::Board {

class ItemStorageService;
class MergeManager;
class ProgressItemsManager;
class SlotsManager;
class StoragesManager;

// What happens when a dragged item is dropped on another item (a merge, else an attack on a
// board enemy, else putting it into a storage; at most one), and feeding an item to the
// bunker. It keeps nothing of its own: it orders the calls into the managers that do.
class ItemsInteractionsManager final : public ZazeZode::Core::IManager {
    BUNKER_TYPE("Tarnwell.Game.Board", ItemsInteractionsManager, "Tarnwell.Game")

public:
    // The merges, slots, progress items, registry, storages and milestones; the rewards and
    // quests at first use.
    explicit ItemsInteractionsManager(Platform::IObjectResolver& resolver);

    // The kind of each item fed, at the end of its feeding.
    Platform::Observable<ZazeZode::Game::MergeItemKey> OnFeedItem() const {
        return onFeedItem_.AsObservable();
    }

    // True when one interaction happened; false on a free slot (an empty target id), where
    // the board swaps or refuses.
    bool TryItemsInteraction(const std::string& draggedItemId, const std::string& targetItemId);
    bool TryMergeItems(const std::string& draggedItemId, const std::string& targetItemId);
    bool TryDealDamage(const std::string& draggedItemId, const std::string& targetItemId);
    bool TryAddInStorage(const std::string& draggedItemId, const std::string& targetItemId);
    // Takes the item off the board, grants its feeding reward (its kind as the source) and
    // counts it for the bunker's wishes, destroys a progress item fed, reports the feeding to
    // the quests and announces it. False, logged, for an item the board does not hold.
    bool TryFeedItem(const std::string& itemId);

private:
    std::shared_ptr<MergeManager> mergeManager_;
    std::shared_ptr<SlotsManager> slotsManager_;
    std::shared_ptr<ProgressItemsManager> progressItemsManager_;
    std::shared_ptr<ItemStorageService> itemStorage_;
    std::shared_ptr<StoragesManager> storagesManager_;
    std::shared_ptr<Economy::MilestoneManager> milestoneManager_;
    Platform::Lazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
    Platform::Lazy<IFeatsMilestoneCheckerService> featsChecker_;
    Platform::Subject<ZazeZode::Game::MergeItemKey> onFeedItem_;
};

}  // namespace Tarnwell::Game::Board
