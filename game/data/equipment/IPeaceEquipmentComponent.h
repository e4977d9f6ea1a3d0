#pragma once

#include "core/configs/IBaseComponent.h"

namespace ZazeZode::Game {

// A component of a peace-equipment row.
class IPeaceEquipmentComponent : public virtual Core::IBaseComponent {};

}  // namespace ZazeZode::Game
