#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/contracts/localization/ILocalizationManager.h"
#include "game/data/battle/equipments/EquipmentsRarityType.h"

namespace Tarnwell::Game::UI::Equipments {

// A rarity's name in the current language; its term without a translation.
inline std::string RarityName(const std::shared_ptr<ZazeZode::Core::ILocalizationManager>& texts,
                              Data::Equipments::EquipmentsRarityType rarity) {
    std::string term = Data::Equipments::RarityLocalizeKey(rarity);
    std::optional<std::string> text = texts ? texts->Get(term) : std::nullopt;
    return text ? std::move(*text) : std::move(term);
}

}  // namespace Tarnwell::Game::UI::Equipments
