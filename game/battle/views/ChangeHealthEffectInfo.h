#pragma once

#include "game/battle/views/EffectInfo.h"

namespace Tarnwell::Game::Battle {

// The signed change of a unit's health, negative for damage.
class ChangeHealthEffectInfo final : public EffectInfo {
public:
    explicit ChangeHealthEffectInfo(float changeHealth) : ChangeHealth(changeHealth) {}

    float ChangeHealth = 0.0f;
};

}  // namespace Tarnwell::Game::Battle
