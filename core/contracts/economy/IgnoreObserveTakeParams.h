#pragma once

#include "core/contracts/economy/ITakeParams.h"

namespace ZazeZode::Adapters::Modules::Economy {

// Among a take's parameters, keeps its result from being published to observers.
class IgnoreObserveTakeParams final : public ITakeParams {};

}  // namespace ZazeZode::Adapters::Modules::Economy
