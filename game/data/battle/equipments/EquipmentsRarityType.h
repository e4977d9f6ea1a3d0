#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarnwell::Game::Data::Equipments {

// The rarities of hero equipment; there is no rarity 0 and no rarity 6.
enum class EquipmentsRarityType : std::int32_t {
    Common = 1,
    Uncommon = 2,
    Rare = 3,
    Epic = 4,
    Legendary = 5,
    Mythical = 7,
    Mystery = 8,
    Divine = 9,
};

// The enumeration name ("Common"); the number itself for a value that is no rarity.
inline std::string EquipmentsRarityTypeName(EquipmentsRarityType rarity) {
    switch (rarity) {
        case EquipmentsRarityType::Common:
            return "Common";
        case EquipmentsRarityType::Uncommon:
            return "Uncommon";
        case EquipmentsRarityType::Rare:
            return "Rare";
        case EquipmentsRarityType::Epic:
            return "Epic";
        case EquipmentsRarityType::Legendary:
            return "Legendary";
        case EquipmentsRarityType::Mythical:
            return "Mythical";
        case EquipmentsRarityType::Mystery:
            return "Mystery";
        case EquipmentsRarityType::Divine:
            return "Divine";
    }
    return std::to_string(static_cast<std::int32_t>(rarity));
}

// The localisation term of a rarity's name: "Rarities/" and the name in capitals.
inline std::string RarityLocalizeKey(EquipmentsRarityType rarity) {
    std::string term = "Rarities/" + EquipmentsRarityTypeName(rarity);
    for (std::size_t i = 9; i < term.size(); ++i) {
        if (term[i] >= 'a' && term[i] <= 'z') term[i] = static_cast<char>(term[i] - 'a' + 'A');
    }
    return term;
}

}  // namespace Tarnwell::Game::Data::Equipments
