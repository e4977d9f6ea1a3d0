#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/items/ItemStorageState.h"
#include "game/board/model/neighbours/IFeatsMilestoneCheckerService.h"
#include "game/board/model/neighbours/IFeatsMilestoneManager.h"
#include "game/data/merge/MergeConfig.h"
#include "game/data/merge/infos/BaseItemInfo.h"
#include "game/economy/buffs/IBuffsManager.h"
#include "game/economy/energy/IEnergyManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

// The registry of the items on the board and the lookup of item kinds. Owning an item brings
// its kind's effects: a new item may open an energy kind, and a kind's buffs are in force
// while one of its items is registered.
class ItemStorageService final : public ZazeZode::Core::IManager, public IItemStorageService {
    BUNKER_TYPE("Tarnwell.Game.Board", ItemStorageService, "Tarnwell.Game")

public:
    // The merge config and the state; the quests, energies and buffs lazily.
    explicit ItemStorageService(Platform::IObjectResolver& resolver);

    // Counts the board's items for every new quest tier, and puts the buffs of the restored
    // items in force again (buffs are not saved).
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;

    const std::vector<ItemSaveData>& Items() const { return state_->Items(); }
    // The first registered item with the instance id, or none.
    const ItemSaveData* GetItem(std::string_view id) const override;
    // The kind's row, or none; never logs.
    const ZazeZode::Game::MergeItemData* GetItemData(std::string_view dataId) const override;
    // The kind's item info, or none when the kind has no row or no info.
    const ZazeZode::Game::BaseItemInfo* GetItemInfo(std::string_view dataId) const;

    // Registers a new item of the kind, opens energies it brings and adds its buffs.
    ItemSaveData AddItem(const std::string& dataId);
    // Unregisters the item and ends its buffs. Only the slots manager calls it, with every
    // item that leaves the board.
    void RemoveItem(std::string_view id);
    // Unregisters an item that was restored without a slot to stand in. Only before Init,
    // which is when the restored items' buffs come into force, so there are none to end.
    void ForgetItem(std::string_view id);
    // Reports every registered item to the quests as present and as merged.
    void CheckFeats();

private:
    const Economy::BuffList* BuffsOf(std::string_view dataId) const;

    std::shared_ptr<const ZazeZode::Game::MergeConfig> mergeConfig_;
    std::shared_ptr<ItemStorageState> state_;
    Platform::Lazy<IFeatsMilestoneCheckerService> featsChecker_;
    Platform::Lazy<IFeatsMilestoneManager> featsManager_;
    Platform::Lazy<Economy::IEnergyManager> energyManager_;
    Platform::Lazy<Economy::IBuffsManager> buffsManager_;
    Platform::Disposable tierChanged_;
};

}  // namespace Tarnwell::Game::Board
