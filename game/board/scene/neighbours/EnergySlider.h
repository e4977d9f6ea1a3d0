#pragma once
// The energy bar of a station item, in the least form the board needs until the main screen's
// widgets land: it keeps the energy it is bound to.

#include "game/data/keys/EnergyKey.h"
#include "platform/engine/Component.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class EnergySlider : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", EnergySlider, "Tarnwell.Runtime")

public:
    virtual void Init(const ZazeZode::Game::EnergyKey& energyKey) { energyKey_ = energyKey; }
    const ZazeZode::Game::EnergyKey& EnergyKey() const { return energyKey_; }

private:
    ZazeZode::Game::EnergyKey energyKey_;
};

}  // namespace Tarnwell::Game::Board
