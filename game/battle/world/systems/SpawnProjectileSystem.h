#pragma once

#include <memory>

#include "game/battle/views/SpawnController.h"
#include "game/battle/world/BaseSystem.h"
#include "platform/ecs/Filter.h"

namespace Tarnwell::Game::Battle {

// Part: fires a projectile from the point of the animation the view started last; the
// projectile's hit ends the part. Without a started animation the part waits.
class SpawnProjectileSystem final : public BaseSystem {
public:
    void Inject(Platform::IObjectResolver& resolver) override;
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    Platform::Filter units_;
    std::shared_ptr<SpawnController> spawnController_;
};

}  // namespace Tarnwell::Game::Battle
