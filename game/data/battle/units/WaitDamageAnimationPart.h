#pragma once

#include "game/data/battle/units/ActionPart.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// The unit waits for the target's reaction to the hit.
class WaitDamageAnimationPart final : public ActionPart {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", WaitDamageAnimationPart, "Tarnwell.Runtime")
};

}  // namespace Tarnwell::Game::Data::Battle
