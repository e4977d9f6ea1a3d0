#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/contracts/app/IManager.h"
#include "core/contracts/chronometer/IChronometerManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/items/IItemStorageService.h"
#include "game/board/model/slots/ISlotsManager.h"
#include "game/data/energy/EnergyRestorationData.h"
#include "game/data/merge/components/EnergyRestorationComponent.h"
#include "game/data/progression/ProgressionConfig.h"
#include "game/economy/availability/AvailabilityManager.h"
#include "game/economy/buffs/BuffsManager.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/energy/EnergyState.h"
#include "game/economy/restoration/EnergyRestorationState.h"
#include "game/economy/restoration/ItemEnergyRestoration.h"
#include "platform/di/IObjectResolver.h"
#include "platform/di/Lazy.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Energy that comes back by itself. Every producer is a countdown: when it runs out, the
// count of its row (raised by the income buffs) goes to the kind's pool, up to the maximum
// pool, and it starts again; time overdue by several periods produces several times at once
// and its remainder carries into the next countdown. The bunker's producers come from the
// progression config (from the first launch, or when their feature opens) and never leave;
// a board item's live while it stands in a slot. The countdowns run over every frame and,
// once at start-up, over the time the game was closed, whose result the offline-income
// screen shows; a frame of OfflineTime seconds or more is a return from the background and
// opens that screen itself.
class EnergyRestorationManager final : public ZazeZode::Core::IManager {
    BUNKER_TYPE("Tarnwell.Game.Economy", EnergyRestorationManager, "Tarnwell.Game")

public:
    static constexpr float OfflineTime = 300;

    // The progression config, the state, the energies, buffs and feature availability, the
    // slots and the item registry, the screens and the chronometer.
    explicit EnergyRestorationManager(Platform::IObjectResolver& resolver);

    // Follows the items placed on and taken off the board.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;
    // The first launch's producers, or the catch-up over the time away; producers whose
    // feature opened while the managers started; then frames and feature openings.
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> PostInit() override;

    // Advances every producer by deltaTime seconds; the energy produced per kind, counted
    // whole even where the pool took only part of it.
    EnergyState::Amounts Tick(float deltaTime);

    // Starts a fresh countdown for each restoration of the item in the slot, if it has any.
    void AddRestorationItem(const Board::SlotId& slotId);
    void RemoveRestorationItem(std::string_view itemId);
    // The restorations of the item's kind, or none.
    const ZazeZode::Game::EnergyRestorationComponent* GetRestorationByItem(
        std::string_view itemId) const;
    // The item's first producer, or none.
    const ItemEnergyRestoration* GetItemRestoration(std::string_view itemId) const;
    const EnergyRestorationState::RestorationList& Restorations() const {
        return state_->Restorations();
    }
    // The energy of the kind that every producer yields over `time` seconds, for display;
    // nothing capped, nothing changed.
    float CalculateRestoreProduction(const ZazeZode::Game::EnergyKey& energyKey, float time) const;
    // A bunker producer for the first row that opens with the feature; nothing when none.
    void TryOpenBunkerRestoration(const ZazeZode::Game::OpenConditionKey& openConditionKey);

    // The last catch-up's production; none before one ran.
    const std::optional<EnergyState::Amounts>& OfflineRestoreInfo() const {
        return offlineRestoreInfo_;
    }

private:
    // The row a producer runs on: its item's entry of its kind, or the first bunker row of
    // its kind; kept by the producer once found. None, logged once per producer, when the
    // design data lost it.
    const ZazeZode::Game::EnergyRestorationData* FindData(EnergyRestoration& restoration) const;
    // The count of `cycles` productions through the income buffs.
    int Produce(const EnergyRestoration& restoration,
                const ZazeZode::Game::EnergyRestorationData& data, std::int64_t cycles) const;
    void AddBunkerRestoration(const ZazeZode::Game::BunkerEnergyRestorationData& row);
    // Bunker producers for the open features' rows that have none yet.
    void PickUpOpenedRestorations();
    void OnFrame(float deltaTime);

    std::shared_ptr<const ZazeZode::Game::ProgressionConfig> progressionConfig_;
    std::shared_ptr<EnergyRestorationState> state_;
    std::shared_ptr<EnergyManager> energyManager_;
    std::shared_ptr<Board::IItemStorageService> itemStorageService_;
    std::shared_ptr<Board::ISlotsManager> slotsManager_;
    Platform::Lazy<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<AvailabilityManager> availabilityManager_;
    std::shared_ptr<BuffsManager> buffsManager_;
    Platform::Lazy<ZazeZode::Core::IChronometerManager> chronometerManager_;
    std::optional<EnergyState::Amounts> offlineRestoreInfo_;
    // Producers whose missing data was logged this run.
    mutable std::unordered_set<const EnergyRestoration*> reportedWithoutData_;
    Platform::CompositeDisposable subscriptions_;
};

}  // namespace Tarnwell::Game::Economy
