#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/contracts/app/IManager.h"
#include "core/contracts/economy/IRewardsManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/slots/SlotId.h"
#include "game/data/chains/ItemChainsConfig.h"
#include "game/economy/buffs/IBuffsManager.h"
#include "game/economy/energy/IEnergyManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class ItemStorageService;
class SlotsManager;

// Station spawns: a tap pays the station's energy, unless the free-spawn buff makes it free,
// and grants the station's interaction rewards, which fly out of the station's slot.
class StationManager final : public ZazeZode::Core::IManager {
    BUNKER_TYPE("Tarnwell.Game.Board", StationManager, "Tarnwell.Game")

public:
    // The board's slots and registry and the chains config; the energies, buffs, rewards
    // and screen system at the first tap.
    explicit StationManager(Platform::IObjectResolver& resolver);

    // The station's slot after each spawn.
    Platform::Observable<SlotId> OnSpawnItem() const { return onSpawnItem_.AsObservable(); }
    Platform::Observable<bool> OnChangeActive() const { return onChangeActive_.AsObservable(); }
    // Stations may spawn; the tutorial switches it. Not saved.
    bool IsAvailable() const { return isAvailable_; }

    // True when the station spawned. A full board, a kind that is no station, or rewards the
    // board cannot take refuse without cost; too little energy opens the energy-restore
    // alert of the station's energy.
    bool TrySpawnItem(const std::string& stationId);
    // The kind is of the first station's chain and the board holds fewer than two items of
    // that chain: the bunker must not eat it.
    bool CheckLastStation(std::string_view dataId) const;
    void ChangeAvailable(bool isAvailable);

private:
    std::shared_ptr<SlotsManager> slotsManager_;
    std::shared_ptr<ItemStorageService> itemStorage_;
    std::shared_ptr<const ZazeZode::Game::ItemChainsConfig> chainsConfig_;
    Platform::Lazy<Economy::IEnergyManager> energyManager_;
    Platform::Lazy<Economy::IBuffsManager> buffsManager_;
    Platform::Lazy<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewardsManager_;
    Platform::Lazy<ZazeZode::Core::IScreenSystem> screenSystem_;
    bool isAvailable_ = true;
    Platform::Subject<SlotId> onSpawnItem_;
    Platform::Subject<bool> onChangeActive_;
};

}  // namespace Tarnwell::Game::Board
