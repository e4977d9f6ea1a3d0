#pragma once

#include "game/data/feats/BaseFeatData.h"

namespace ZazeZode::Game {

// Collect the bonus of the worn peace equipment.
class BonusByEquipmentsData : public BaseFeatData {
    BUNKER_TYPE("ZazeZode.Game", BonusByEquipmentsData, "ZazeZode.Game")

public:
    FeatType Type() const override { return FeatType::GetBonusByEquipments; }
    std::string LocalizeKey() const override { return "Quests/GET_EQUIPMENTS_BONUS"; }
};

}  // namespace ZazeZode::Game
