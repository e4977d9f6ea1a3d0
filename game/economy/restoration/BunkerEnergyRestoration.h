#pragma once

#include <string>

#include "game/economy/restoration/EnergyRestoration.h"

namespace Tarnwell::Game::Economy {

// A producer of the bunker itself; it never leaves.
class BunkerEnergyRestoration final : public EnergyRestoration {
    BUNKER_TYPE("Tarnwell.Game.Economy", BunkerEnergyRestoration, "Tarnwell.Game")

public:
    using EnergyRestoration::EnergyRestoration;

    const std::string* ItemId() const override { return nullptr; }
};

}  // namespace Tarnwell::Game::Economy
