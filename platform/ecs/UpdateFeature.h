#pragma once
// A group of systems that a world updates in one piece, its systems in the order they were
// added. Registering the feature with a world (World::RegisterFeature) runs Initialize, where
// a feature adds its systems.

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/ecs/ISystem.h"

namespace Platform {

class World;

class UpdateFeature {
public:
    virtual ~UpdateFeature() = default;

    virtual void Initialize() = 0;

    void AddSystem(std::unique_ptr<ISystem> system);
    std::size_t SystemCount() const { return systems_.size(); }

    // Null until the feature is registered.
    Platform::World* World() const { return world_; }

private:
    friend class Platform::World;

    struct Entry {
        std::unique_ptr<ISystem> system;
        bool awake = false;
    };

    void Attach(Platform::World* world);
    void Update(float deltaTime);
    void DisposeSystems();

    Platform::World* world_ = nullptr;
    std::vector<Entry> systems_;
};

}  // namespace Platform
