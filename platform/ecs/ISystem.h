#pragma once
// A system of a world. The world sets World when the system's feature is registered, runs
// OnAwake once right before the system's first update, OnUpdate on every update (delta time
// in seconds), and Dispose once when the world is disposed.

namespace Platform {

class World;

class ISystem {
public:
    virtual ~ISystem() = default;

    virtual Platform::World* World() const = 0;
    virtual void SetWorld(Platform::World* world) = 0;

    virtual void OnAwake() = 0;
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void Dispose() = 0;
};

}  // namespace Platform
