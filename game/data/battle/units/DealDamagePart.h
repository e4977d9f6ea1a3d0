#pragma once

#include "game/data/battle/units/ActionPart.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// The hit lands on the target.
class DealDamagePart final : public ActionPart {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", DealDamagePart, "Tarnwell.Runtime")
};

}  // namespace Tarnwell::Game::Data::Battle
