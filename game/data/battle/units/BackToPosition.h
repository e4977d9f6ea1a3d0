#pragma once

#include "game/data/battle/units/ActionPart.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// The unit walks back to where it started.
class BackToPosition final : public ActionPart {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", BackToPosition, "Tarnwell.Runtime")
};

}  // namespace Tarnwell::Game::Data::Battle
