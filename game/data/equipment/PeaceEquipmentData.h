#pragma once

#include "core/configs/BaseData.h"
#include "game/data/equipment/IPeaceEquipmentComponent.h"

namespace ZazeZode::Game {

// One peace-equipment kind; its Id is what a PeaceEquipmentReward names.
class PeaceEquipmentData : public Core::BaseData<IPeaceEquipmentComponent> {};

}  // namespace ZazeZode::Game
