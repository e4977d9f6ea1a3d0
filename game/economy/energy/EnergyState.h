#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/save/BaseSavable.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/data/keys/EnergyKey.h"
#include "platform/di/IObjectResolver.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// The amount of every energy kind, saved as {"energies": {<key text>: <amount>, ...}}. Init
// gives every configured kind missing from the save its initial amount; amounts of kinds no
// longer configured stay.
class EnergyState final : public ZazeZode::Core::BaseSavable {
    BUNKER_TYPE("Tarnwell.Game.Economy", EnergyState, "Tarnwell.Game")

public:
    // Keys in the order of their texts, so the saved text does not depend on the run.
    struct KeyTextLess {
        bool operator()(const ZazeZode::Game::EnergyKey& left,
                        const ZazeZode::Game::EnergyKey& right) const {
            return left.Value() < right.Value();
        }
    };
    using Amounts = std::map<ZazeZode::Game::EnergyKey, int, KeyTextLess>;

    // From the container: the energy config.
    explicit EnergyState(Platform::IObjectResolver& resolver);
    explicit EnergyState(std::shared_ptr<const ZazeZode::Game::EnergyConfig> energyConfig = {});

    std::string SaveKey() const override { return "EnergyState"; }

    const Amounts& Energies() const { return energies_; }

    // Stores the amount, adding the key when it is missing; marks the state changed and
    // returns the amount stored.
    int SetEnergy(const ZazeZode::Game::EnergyKey& key, int amount);

    Platform::Task<> Init() override;

    void VisitFields(Platform::JsonFields& fields) override { fields("energies", energies_); }

private:
    std::shared_ptr<const ZazeZode::Game::EnergyConfig> energyConfig_;
    Amounts energies_;
};

}  // namespace Tarnwell::Game::Economy
