#pragma once

#include "core/contracts/economy/IEconomyEntity.h"

namespace ZazeZode::Adapters::Modules::Economy {

// Marker of a record that can be paid.
class IPrice : public virtual IEconomyEntity {};

}  // namespace ZazeZode::Adapters::Modules::Economy
