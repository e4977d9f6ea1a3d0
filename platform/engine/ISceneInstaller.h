#pragma once
// A scene component that adds registrations to its scene's child injection scope. When a
// scene loads, every installer in it (inactive ones included, in hierarchy order) configures
// the scope before any component of the scene is injected or woken.

namespace Platform {

class ContainerBuilder;

class ISceneInstaller {
public:
    virtual ~ISceneInstaller() = default;
    virtual void Configure(ContainerBuilder& builder) = 0;
};

}  // namespace Platform
