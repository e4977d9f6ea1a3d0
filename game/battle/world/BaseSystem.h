#pragma once

#include "platform/di/IObjectResolver.h"
#include "platform/ecs/ISystem.h"
#include "platform/ecs/World.h"

namespace Tarnwell::Game::Battle {

// The base of every battle system: the world it runs in, filters built when it awakes, and
// the battle scene's services taken before it is added to its feature.
class BaseSystem : public Platform::ISystem {
public:
    Platform::World* World() const override { return world_; }
    void SetWorld(Platform::World* world) override { world_ = world; }

    void OnAwake() override {}
    void Dispose() override {}

    virtual void Inject(Platform::IObjectResolver& resolver) { (void)resolver; }

protected:
    Platform::World& GetWorld() const { return *world_; }

private:
    Platform::World* world_ = nullptr;
};

}  // namespace Tarnwell::Game::Battle
