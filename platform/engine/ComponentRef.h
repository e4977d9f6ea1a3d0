#pragma once
// A non-owning reference to a component of type T (a component class or an interface that
// components implement), as a serialized field holds one: reads as null once the component
// is destroyed.

#include <memory>

#include "platform/engine/Component.h"

namespace Platform {

template <class T>
class ComponentRef {
public:
    using ValueType = T;

    ComponentRef() = default;
    ComponentRef(std::nullptr_t) {}
    // Null unless the component is a T.
    ComponentRef(Component* component) { Set(component); }
    ComponentRef(T* value) requires(!std::is_same_v<T, Component>) {
        if (value != nullptr) Set(dynamic_cast<Component*>(value));
    }

    T* Get() const {
        if (value_ == nullptr) return nullptr;
        std::shared_ptr<Component> component = component_.lock();
        if (!component || component->IsDestroyed()) return nullptr;
        return value_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // The component behind the reference, destroyed or not; null when empty or freed.
    Component* GetComponent() const {
        std::shared_ptr<Component> component = component_.lock();
        return component ? component.get() : nullptr;
    }

    // False (and left empty) when the component is not a T.
    bool Set(Component* component) {
        component_.reset();
        value_ = nullptr;
        if (component == nullptr) return true;
        T* value = nullptr;
        if constexpr (std::is_same_v<T, Component>) {
            value = component;
        } else {
            value = dynamic_cast<T*>(component);
        }
        if (value == nullptr) return false;
        component_ = component->weak_from_this();
        value_ = value;
        return true;
    }
    void Reset() { Set(nullptr); }

    bool operator==(const ComponentRef& other) const {
        return GetComponent() == other.GetComponent();
    }

private:
    std::weak_ptr<Component> component_;
    T* value_ = nullptr;
};

}  // namespace Platform
