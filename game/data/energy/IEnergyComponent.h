#pragma once

#include "core/configs/IBaseComponent.h"

namespace ZazeZode::Game {

// A component of an energy row.
class IEnergyComponent : public virtual Core::IBaseComponent {};

}  // namespace ZazeZode::Game
