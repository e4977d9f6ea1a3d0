/*
 * Carries the slot type and id that tell the upgrade screen which piece to load, and compares
 * equal only when both match.
 */
#pragma once

#include <string>
#include <utility>

#include "core/contracts/screens/IScreenParams.h"
#include "game/data/equipment/PeaceEquipmentType.h"

namespace Tarnwell::Game::UI::Peace {

// The upgrade alert of one bunker-equipment piece: its slot type and id.
struct UpgradePeaceEquipmentScreenParams final : ZazeZode::Core::IScreenParams {
    // The id is taken by value and moved into place, so a temporary string is not copied.
    UpgradePeaceEquipmentScreenParams(ZazeZode::Game::PeaceEquipmentType type,
                                      std::string equipmentId)
        : Type(type), EquipmentId(std::move(equipmentId)) {}

    ZazeZode::Game::PeaceEquipmentType Type;
    std::string EquipmentId;

    friend bool operator==(const UpgradePeaceEquipmentScreenParams& a,
                           const UpgradePeaceEquipmentScreenParams& b) {
        // Two pieces of the same slot type with different ids are therefore different params.
        return a.Type == b.Type && a.EquipmentId == b.EquipmentId;
    }
};

}  // namespace Tarnwell::Game::UI::Peace
