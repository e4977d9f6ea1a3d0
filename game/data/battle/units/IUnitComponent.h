#pragma once

#include "core/configs/IBaseComponent.h"

namespace Tarnwell::Game::Data::Battle {

// A component of a unit row.
class IUnitComponent : public virtual ZazeZode::Core::IBaseComponent {};

}  // namespace Tarnwell::Game::Data::Battle
