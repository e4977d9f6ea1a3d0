#pragma once

namespace Tarnwell::Game::Data::Battle {

// Fills the closed "$type" registries of the adventure: the seventeen stat classes (the only
// classes a saved stat is ever made as), the seventeen stat descriptions, the unit components
// and the steps of an attack. Called by the design data's own registration; calling again
// changes nothing.
class BattleDataTypes {
public:
    static void Register();
};

}  // namespace Tarnwell::Game::Data::Battle
