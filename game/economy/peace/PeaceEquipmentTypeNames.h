#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "game/data/equipment/PeaceEquipmentType.h"

namespace Tarnwell::Game::Economy {

// Every bunker slot, in value order.
inline constexpr std::array<ZazeZode::Game::PeaceEquipmentType, 4> kPeaceEquipmentTypes = {
    ZazeZode::Game::PeaceEquipmentType::Generator, ZazeZode::Game::PeaceEquipmentType::Drone,
    ZazeZode::Game::PeaceEquipmentType::Turret, ZazeZode::Game::PeaceEquipmentType::Car};

// The slot's name, as saved states write it ("Generator"); empty for a value of no slot.
constexpr std::string_view PeaceEquipmentTypeName(ZazeZode::Game::PeaceEquipmentType type) {
    using enum ZazeZode::Game::PeaceEquipmentType;
    switch (type) {
        case Generator:
            return "Generator";
        case Drone:
            return "Drone";
        case Turret:
            return "Turret";
        case Car:
            return "Car";
    }
    return {};
}

constexpr std::optional<ZazeZode::Game::PeaceEquipmentType> PeaceEquipmentTypeFromName(
    std::string_view name) {
    for (ZazeZode::Game::PeaceEquipmentType type : kPeaceEquipmentTypes) {
        if (PeaceEquipmentTypeName(type) == name) return type;
    }
    return std::nullopt;
}

}  // namespace Tarnwell::Game::Economy
