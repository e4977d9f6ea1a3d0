#pragma once
// The contract of a pooled instance. IPoolInstance<> is the untyped one through which a
// container hands instances out and takes them back; IPoolInstance<T> adds the instance as
// its own type and answers Instance with it.

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace ZazeZode::Common {

template <class T = void>
class PoolContainer;

template <class T = void>
class IPoolInstance;

template <>
class IPoolInstance<void> {
public:
    virtual ~IPoolInstance() = default;
    virtual Platform::Component* Instance() = 0;
    virtual Platform::Transform* Transform() = 0;
    virtual Platform::Node* SceneObject() = 0;
    // Once, right after the instance was made.
    virtual void Init() = 0;
    // Each time the container hands it out.
    virtual void OnGet(PoolContainer<>& container) = 0;
    // Each time it goes back.
    virtual void OnRelease() = 0;
};

template <class T>
class IPoolInstance : public IPoolInstance<> {
public:
    virtual T* InstanceItem() = 0;
    Platform::Component* Instance() override { return InstanceItem(); }
};

}  // namespace ZazeZode::Common
