#pragma once

#include <string>
#include <utility>

#include "game/data/energy/EnergyRestorationData.h"
#include "game/data/keys/EnergyKey.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Economy {

// One energy producer: a countdown to its next production of the kind. The bunker's own
// producers and those of board items derive from it; the save tags each with its class.
class EnergyRestoration {
    BUNKER_TYPE("Tarnwell.Game.Economy", EnergyRestoration, "Tarnwell.Game")

public:
    EnergyRestoration() = default;
    EnergyRestoration(ZazeZode::Game::EnergyKey key, float time)
        : Key(std::move(key)), Time(time) {}
    virtual ~EnergyRestoration() = default;

    // The producing board item's instance id; none for the bunker.
    virtual const std::string* ItemId() const = 0;

    void ChangeTime(float time) { Time = time; }

    // The design row it runs on, once looked up (rows outlive every producer); not saved.
    const ZazeZode::Game::EnergyRestorationData* Row() const { return row_; }
    void SetRow(const ZazeZode::Game::EnergyRestorationData* row) { row_ = row; }

    virtual void VisitFields(Platform::JsonFields& fields) {
        fields("energy_key", Key);
        fields("time", Time);
    }

    ZazeZode::Game::EnergyKey Key;
    // Seconds left until the next production.
    float Time = 0;

private:
    const ZazeZode::Game::EnergyRestorationData* row_ = nullptr;
};

}  // namespace Tarnwell::Game::Economy
