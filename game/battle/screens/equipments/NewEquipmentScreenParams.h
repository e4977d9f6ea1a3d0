#pragma once

#include <memory>
#include <utility>

#include "core/contracts/screens/IScreenParams.h"
#include "game/battle/model/equipments/EquipmentSaveData.h"
#include "game/data/battle/equipments/EquipmentsType.h"

namespace Tarnwell::Game::UI::Equipments {

// The pending item just summoned and the slot it is for; the item compares by identity.
struct NewEquipmentScreenParams final : ZazeZode::Core::IScreenParams {
    NewEquipmentScreenParams(std::shared_ptr<Managers::Battle::EquipmentSaveData> equipment,
                             Data::Equipments::EquipmentsType type)
        : Equipment(std::move(equipment)), Type(type) {}

    std::shared_ptr<Managers::Battle::EquipmentSaveData> Equipment;
    Data::Equipments::EquipmentsType Type;

    bool operator==(const NewEquipmentScreenParams&) const = default;
};

}  // namespace Tarnwell::Game::UI::Equipments
