#pragma once
// The base components of pooled views. PoolEntity<T> (T derives from it) remembers its
// transform, node and container, and gives itself back through Dispose.

#include "common/pools/IPoolInstance.h"
#include "common/pools/PoolContainer.h"
#include "platform/engine/Component.h"

namespace ZazeZode::Common {

template <class T = void>
class PoolEntity;

template <>
class PoolEntity<void> : public Platform::Component {
public:
    Platform::Component* Instance() { return this; }
};

template <class T>
class PoolEntity : public PoolEntity<>, public IPoolInstance<T> {
public:
    Platform::Component* Instance() override { return this; }
    T* InstanceItem() override { return instanceItem_; }
    Platform::Transform* Transform() override { return transform_; }
    Platform::Node* SceneObject() override { return sceneObject_; }

    void Init() override {
        transform_ = &GetTransform();
        sceneObject_ = &GetNode();
        instanceItem_ = dynamic_cast<T*>(this);
    }
    void OnGet(PoolContainer<>& container) override { poolContainer_ = &container; }
    void OnRelease() override {}

    // Gives the instance back, deactivated, to the container that last handed it out; an
    // instance never handed out does nothing. The container must still exist.
    void Dispose() {
        if (poolContainer_ != nullptr) poolContainer_->Release(this, true);
    }

protected:
    PoolContainer<>* PoolContainerOf() const { return poolContainer_; }

private:
    PoolContainer<>* poolContainer_ = nullptr;
    T* instanceItem_ = nullptr;
    Platform::Transform* transform_ = nullptr;
    Platform::Node* sceneObject_ = nullptr;
};

}  // namespace ZazeZode::Common
