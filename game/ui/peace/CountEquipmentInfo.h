#pragma once

#include <string>

namespace Tarnwell::Game::UI::Peace {

// How many units of one piece are chosen.
struct CountEquipmentInfo {
    std::string equipmentId;
    int count = 0;

    friend bool operator==(const CountEquipmentInfo&, const CountEquipmentInfo&) = default;
};

}  // namespace Tarnwell::Game::UI::Peace
