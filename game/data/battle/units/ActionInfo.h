#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/battle/units/ActionPart.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Data::Battle {

// One attack: its steps in the order they run. The mix is design data and nothing checks
// it; every attack needs a hit (DealDamagePart) or a projectile for the turn to pass on.
struct ActionInfo {
    std::string Title;
    std::vector<std::shared_ptr<ActionPart>> Actions;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Title", Title);
        fields("Actions", Actions);
    }
};

}  // namespace Tarnwell::Game::Data::Battle
