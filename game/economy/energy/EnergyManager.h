#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/app/IManager.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/buffs/BuffsManager.h"
#include "game/economy/energy/EnergyChangeInfo.h"
#include "game/economy/energy/EnergyMaxPoolChangeInfo.h"
#include "game/economy/energy/EnergyState.h"
#include "game/economy/energy/IEnergyManager.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The amount of every energy kind, its maximum pool through the capacity buffs, which kinds
// are open, and every change announced. Amounts are plain integers without bounds: the pool is
// a soft cap that restoration respects and rewards may pass. Every change, including one that
// only announces produced energy, goes out on OnEnergyChanged inside the call.
//
// Pools are recomputed when a capacity buff comes or goes, after a wait of MaxPoolWait
// seconds of game time shared by all kinds: a newer request cancels the pending wait, whose
// request then recomputes its own kind at the next frame. So buffs that change together give
// one announcement with the final pool, and a change undone within the wait gives none.
class EnergyManager final : public ZazeZode::Core::IManager,
                            public IEnergyManager,
                            public std::enable_shared_from_this<EnergyManager> {
    BUNKER_TYPE("Tarnwell.Game.Economy", EnergyManager, "Tarnwell.Game")

public:
    static constexpr double MaxPoolWait = 0.1;

    // The energy config, the state, the buffs and feature availability.
    explicit EnergyManager(Platform::IObjectResolver& resolver);

    // The first energy is open for every player from the first start.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;
    // Knows the pool of every saved kind, start-up buffs included, once all managers started.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> PostInit() override;

    const EnergyState::Amounts& Energies() const { return energyState_->Energies(); }
    // Every energy row, in config order.
    const std::vector<ZazeZode::Game::EnergyData*>& EnergyDataList() const;
    // The kinds whose condition is open, in config order.
    std::vector<ZazeZode::Game::EnergyKey> OpenedEnergies() const;
    bool IsOpenedEnergy(const ZazeZode::Game::EnergyKey& energyKey) const;
    // Null, not logged, when no row has the key.
    const ZazeZode::Game::EnergyData* GetEnergyData(
        const ZazeZode::Game::EnergyKey& energyKey) const;
    // 0 for a kind without amount.
    int GetEnergyAmount(const ZazeZode::Game::EnergyKey& energyKey) const;
    // The kind's pool through its own and then the all-energy capacity buffs, each result
    // truncated toward zero. 0, logged, for a kind without row or pool.
    int CalculateMaxPool(const ZazeZode::Game::EnergyKey& energyKey) const;

    // Adds count (negative lowers) unless setEnergy is false, which only announces it, as
    // restoration does at a full pool. A failure, a subscriber's included, is logged.
    void AddEnergy(const ZazeZode::Game::EnergyKey& energyKey, int count,
                   std::optional<std::string> itemSource = std::nullopt, bool setEnergy = true,
                   bool isRestoration = false);
    // Takes count when the amount suffices and announces it; false changes nothing.
    bool TryTakeEnergy(const ZazeZode::Game::EnergyKey& energyKey, int count,
                       const std::string& itemSource = {}) override;

    // Recomputes the kind's pool after the wait; a buff restored at start-up asks nothing.
    void ChangeMaxPool(const ZazeZode::Game::EnergyKey& energyKey, bool isInitBuff = false);
    void TryOpenEnergy(const ZazeZode::Game::MergeItemKey& itemKey) override;

    // The last announced pool change until the alert that shows it calls ShowedChangePoolAlert.
    const std::optional<Economy::EnergyMaxPoolChangeInfo>& EnergyMaxPoolChangeInfo() const {
        return pendingMaxPoolChange_;
    }
    void ShowedChangePoolAlert() { pendingMaxPoolChange_.reset(); }

    Platform::Observable<EnergyChangeInfo> OnEnergyChanged() const {
        return onEnergyChanged_.AsObservable();
    }
    Platform::Observable<Economy::EnergyMaxPoolChangeInfo> OnMaxPoolChanged() const {
        return onMaxPoolChanged_.AsObservable();
    }

private:
    Platform::Task<> ChangeMaxPoolAfterWait(ZazeZode::Game::EnergyKey energyKey);
    void RecomputeMaxPool(const ZazeZode::Game::EnergyKey& energyKey);

    std::shared_ptr<const ZazeZode::Game::EnergyConfig> energyConfig_;
    std::shared_ptr<EnergyState> energyState_;
    std::shared_ptr<BuffsManager> buffsManager_;
    std::shared_ptr<AvailabilityManager> availabilityManager_;
    Platform::Subject<EnergyChangeInfo> onEnergyChanged_;
    Platform::Subject<Economy::EnergyMaxPoolChangeInfo> onMaxPoolChanged_;
    // The last computed pool of each kind; rebuilt every run.
    std::map<ZazeZode::Game::EnergyKey, int, EnergyState::KeyTextLess> energiesMaxPools_;
    std::shared_ptr<Platform::CancellationTokenSource> pendingWait_;
    std::optional<Economy::EnergyMaxPoolChangeInfo> pendingMaxPoolChange_;
};

}  // namespace Tarnwell::Game::Economy
