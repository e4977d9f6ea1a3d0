#pragma once

#include <string>
#include <utility>

#include "core/contracts/screens/IScreenParams.h"
#include "game/data/equipment/PeaceEquipmentType.h"

namespace Tarnwell::Game::UI::Peace {

// A bunker-equipment piece's information alert: the piece of the slot type by its id.
struct PeaceEquipmentInfoScreenParams final : ZazeZode::Core::IScreenParams {
    PeaceEquipmentInfoScreenParams(ZazeZode::Game::PeaceEquipmentType type, std::string equipmentId)
        : Type(type), EquipmentId(std::move(equipmentId)) {}

    ZazeZode::Game::PeaceEquipmentType Type;
    std::string EquipmentId;

    friend bool operator==(const PeaceEquipmentInfoScreenParams& a,
                           const PeaceEquipmentInfoScreenParams& b) {
        return a.Type == b.Type && a.EquipmentId == b.EquipmentId;
    }
};

}  // namespace Tarnwell::Game::UI::Peace
