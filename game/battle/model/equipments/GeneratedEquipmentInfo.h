#pragma once

#include <memory>

#include "game/battle/model/equipments/EquipmentSaveData.h"
#include "game/data/battle/equipments/EquipmentsType.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Managers::Battle {

// A newly made piece and the slot it is for.
struct GeneratedEquipmentInfo {
    Data::Equipments::EquipmentsType Type = Data::Equipments::EquipmentsType::Head;
    std::shared_ptr<EquipmentSaveData> Equipment;

    void VisitFields(Platform::JsonFields& fields) {
        fields("type", Type);
        fields("equipment", Equipment);
    }
};

}  // namespace Tarnwell::Game::Managers::Battle
