#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarnwell::Game::Data::Equipments {

// The hero's six equipment slots; code that walks all slots walks them in this order.
enum class EquipmentsType : std::int32_t {
    Head = 0,
    Body = 1,
    Foot = 2,
    Hand = 3,
    Melee = 4,
    Range = 5,
};

inline constexpr std::array<EquipmentsType, 6> AllEquipmentsTypes = {
    EquipmentsType::Head, EquipmentsType::Body,  EquipmentsType::Foot,
    EquipmentsType::Hand, EquipmentsType::Melee, EquipmentsType::Range};

// "Head" ... "Range"; "" for a number that is no slot.
constexpr std::string_view EquipmentsTypeName(EquipmentsType type) {
    constexpr std::array<std::string_view, 6> names = {"Head", "Body",  "Foot",
                                                       "Hand", "Melee", "Range"};
    const auto index = static_cast<std::int32_t>(type);
    return index >= 0 && index < 6 ? names[static_cast<std::size_t>(index)] : std::string_view();
}

// The slot of a name as EquipmentsTypeName writes it.
constexpr std::optional<EquipmentsType> EquipmentsTypeFromName(std::string_view name) {
    for (EquipmentsType type : AllEquipmentsTypes) {
        if (EquipmentsTypeName(type) == name) return type;
    }
    return std::nullopt;
}

}  // namespace Tarnwell::Game::Data::Equipments
