#pragma once

#include "core/contracts/economy/IEconomyEntity.h"

namespace ZazeZode::Adapters::Modules::Economy {

// Marker of a record that can be granted; a record may be a price too.
class IReward : public virtual IEconomyEntity {};

}  // namespace ZazeZode::Adapters::Modules::Economy
