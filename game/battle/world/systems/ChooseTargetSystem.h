#pragma once

#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// Gives every entity with a view an opponent of the other side (holding AllyTag or not) once its
// target is gone; the last one met remains.
class ChooseTargetSystem final : public BaseSystem {
public:
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter entities_;
};

}  // namespace Tarnwell::Game::Battle
