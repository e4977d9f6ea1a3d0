#pragma once

#include "core/configs/BaseTitleData.h"
#include "game/data/battle/units/IUnitComponent.h"
#include "game/data/battle/units/UnitData.h"

namespace Tarnwell::Game::Data::Battle {

// The list entry of one unit.
class UnitTitleData : public ZazeZode::Core::BaseTitleData<UnitData, IUnitComponent> {};

}  // namespace Tarnwell::Game::Data::Battle
