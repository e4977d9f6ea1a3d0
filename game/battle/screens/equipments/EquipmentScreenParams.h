/*
 * Carries the item and slot that the item info screen is opened with.
 */
#pragma once

#include <memory>
#include <utility>

#include "core/contracts/screens/IScreenParams.h"
#include "game/battle/model/equipments/EquipmentSaveData.h"
#include "game/data/battle/equipments/EquipmentsType.h"

namespace Tarnwell::Game::UI::Equipments {

// A worn item and its slot; the item compares by identity.
struct EquipmentScreenParams final : ZazeZode::Core::IScreenParams {
    EquipmentScreenParams(std::shared_ptr<const Managers::Battle::EquipmentSaveData> equipment,
                          Data::Equipments::EquipmentsType type)
        : EquipmentSaveData(std::move(equipment)), Type(type) {}

    // May be null, since the constructor does not check it; the reader has to.
    std::shared_ptr<const Managers::Battle::EquipmentSaveData> EquipmentSaveData;
    Data::Equipments::EquipmentsType Type;

    // Shared pointers compare by address, so two copies of an item with the same contents make
    // unequal parameters.
    bool operator==(const EquipmentScreenParams&) const = default;
};

}  // namespace Tarnwell::Game::UI::Equipments
