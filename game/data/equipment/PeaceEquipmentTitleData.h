#pragma once

#include "core/configs/BaseTitleData.h"
#include "game/data/equipment/IPeaceEquipmentComponent.h"
#include "game/data/equipment/PeaceEquipmentData.h"

namespace ZazeZode::Game {

// The list entry of one peace-equipment kind.
class PeaceEquipmentTitleData
    : public Core::BaseTitleData<PeaceEquipmentData, IPeaceEquipmentComponent> {};

}  // namespace ZazeZode::Game
