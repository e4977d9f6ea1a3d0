#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI::Equipments {

// The hero's equipment screens: the equipment screen with its widgets (slots, gear score,
// total stats, hero level, summon, battle-power alert), the item info and new-item screens,
// the summon upgrade and the hero's level-up; and the price and ad buttons they use.
class EquipmentScreensRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI::Equipments
