#pragma once

#include "core/configs/BaseData.h"
#include "game/data/battle/units/IUnitComponent.h"

namespace Tarnwell::Game::Data::Battle {

// One unit that can stand on the battlefield, the hero included.
class UnitData : public ZazeZode::Core::BaseData<IUnitComponent> {};

}  // namespace Tarnwell::Game::Data::Battle
