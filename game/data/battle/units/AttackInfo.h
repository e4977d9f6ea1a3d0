#pragma once

#include <string>

#include "game/data/battle/units/AttackType.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Data::Battle {

// A unit's attack as an older form of the design data described it; no config holds one.
struct AttackInfo {
    Battle::AttackType AttackType = Battle::AttackType::Melee;
    std::string AnimationName;
    std::string EventName;

    void VisitFields(Platform::JsonFields& fields) {
        fields("AttackType", AttackType);
        fields("AnimationName", AnimationName);
        fields("EventName", EventName);
    }
};

}  // namespace Tarnwell::Game::Data::Battle
