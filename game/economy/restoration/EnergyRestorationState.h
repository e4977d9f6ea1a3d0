#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/save/BaseSavable.h"
#include "game/economy/restoration/EnergyRestoration.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// Every energy producer's countdown, in the order they were added, saved as
// {"energy_restorers": [...]} with each entry tagged with its class. Each operation marks the
// state changed.
class EnergyRestorationState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Economy", EnergyRestorationState, "Tarnwell.Game")

public:
    using RestorationList = std::vector<std::shared_ptr<EnergyRestoration>>;
    using TimeChange = std::pair<EnergyRestoration*, float>;

    // Makes the producer classes known to the save format.
    EnergyRestorationState();

    std::string SaveKey() const override { return "EnergyRestorationState"; }
    // After the saved text was read: empty entries of a damaged save are dropped.
    Platform::Task<> Init() override;

    const RestorationList& Restorations() const { return restorations_; }

    void AddEnergyRestoration(std::shared_ptr<EnergyRestoration> restoration);
    // Removes every producer of the board item.
    void RemoveEnergyRestoration(std::string_view itemId);
    // Sets the time of each producer, which the caller keeps alive.
    void ChangeTimes(std::span<const TimeChange> times);

    void VisitFields(Platform::JsonFields& fields) override {
        fields("energy_restorers", restorations_);
    }

private:
    RestorationList restorations_;
};

}  // namespace Tarnwell::Game::Economy
