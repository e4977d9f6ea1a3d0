#pragma once

#include "core/configs/BaseTitleData.h"
#include "game/data/energy/EnergyData.h"
#include "game/data/energy/IEnergyComponent.h"

namespace ZazeZode::Game {

// The list entry of one energy kind.
class EnergyTitleData : public Core::BaseTitleData<EnergyData, IEnergyComponent> {};

}  // namespace ZazeZode::Game
