#pragma once

#include "game/data/battle/units/ActionPart.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// The unit walks up to its target.
class MoveToTargetPart final : public ActionPart {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", MoveToTargetPart, "Tarnwell.Runtime")
};

}  // namespace Tarnwell::Game::Data::Battle
