#pragma once

namespace Tarnwell::Game::Battle {

// The payload of a battle alert, made by its caller for one alert.
class EffectInfo {
public:
    virtual ~EffectInfo() = default;
};

}  // namespace Tarnwell::Game::Battle
