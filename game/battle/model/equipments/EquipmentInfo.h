#pragma once

#include <memory>

#include "game/battle/model/equipments/EquipmentSaveData.h"
#include "game/data/battle/equipments/EquipmentsType.h"

namespace Tarnwell::Game::Managers::Battle {

// The piece just put on and its slot; the piece compares by identity.
struct EquipmentInfo {
    Data::Equipments::EquipmentsType type = Data::Equipments::EquipmentsType::Head;
    std::shared_ptr<const EquipmentSaveData> equipment;

    bool operator==(const EquipmentInfo&) const = default;
};

}  // namespace Tarnwell::Game::Managers::Battle
