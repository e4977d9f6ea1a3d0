#pragma once
// A design-data component that carries a value component of the battle's entity world and
// puts it on an entity.

#include "core/configs/BaseComponent.h"
#include "platform/ecs/World.h"

namespace ZazeZode::Core {

class IEntityWorldComponent : public virtual IBaseComponent {
public:
    virtual void SetToEntity(const Platform::Entity& entity) = 0;
};

template <class T>
class BaseComponentOf : public BaseComponent, public IEntityWorldComponent {
public:
    // Replaces any value of this type the entity holds.
    void SetToEntity(const Platform::Entity& entity) override { entity.Set<T>(GetComponent()); }

    virtual T GetComponent() const = 0;
};

}  // namespace ZazeZode::Core
