#pragma once
// The base of everything that sits on a node: transforms, drawing and canvas components, and
// our own views and controllers. The tree calls, on the main thread and in this order:
//
//   Inject(resolver)  once per injection, before the first Awake when instantiated with one;
//   Awake             once, the first time the node is active in the hierarchy (also when
//                     the component itself is disabled);
//   OnEnable          each time the component becomes enabled on a node active in the
//                     hierarchy (right after Awake the first time);
//   Start             once, at the beginning of the scene manager's next tick, before the
//                     first Update;
//   Update, LateUpdate  every tick while active and enabled; FixedUpdate every fixed step;
//   OnDisable         each time it stops being enabled and active (deactivated, disabled or
//                     destroyed);
//   OnDestroy         once, when it or its node is destroyed, if Awake ran.
//
// A class that has nothing to do in Update, LateUpdate or FixedUpdate leaves it as it is: the
// first call of the base's empty one takes the component off that phase's list. An override
// therefore never calls the base's.
//
// A component is owned by its node; others keep a ComponentRef, which reads as null once it
// is destroyed.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/engine/ComponentType.h"
#include "platform/engine/FrameTime.h"

namespace Platform {

class FieldVisitor;
class IObjectResolver;
class Node;
class Transform;

class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The owner; a component is always on a node once AddComponent has returned.
    Node& GetNode() const { return *node_; }
    Transform& GetTransform() const;
    const ComponentType& Type() const { return *type_; }
    // The descriptor of the object's own class, or null when it came with another's.
    const ComponentType* ExactType() const { return exactType_ ? type_ : nullptr; }

    bool Enabled() const { return enabled_; }
    // Calls OnEnable or OnDisable when this changes whether the component runs.
    void SetEnabled(bool enabled);
    // Enabled, on a node active in the hierarchy, and OnEnable has run.
    bool IsActiveAndEnabled() const { return enabledState_; }
    bool IsDestroyed() const { return destroyed_; }
    bool IsAwake() const { return awoken_; }
    bool IsStarted() const { return started_; }

    // The serialized fields, listed once: prefab loading, instantiation copies, validation and
    // the debug inspector all go through it. A derived class lists its base's first.
    virtual void VisitFields(FieldVisitor& /*fields*/) {}

    // Method injection from the dependency-injection container.
    virtual void Inject(IObjectResolver& /*resolver*/) {}

    // Shortcuts to the node's lookups.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(const FrameTime& time);
    virtual void LateUpdate(const FrameTime& time);
    virtual void FixedUpdate(double stepSeconds);
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Transforms are never disabled.
    virtual bool CanDisable() const { return true; }

private:
    friend class Node;
    friend class SceneManager;
    friend class NodeCloner;
    friend void Destroy(Node& node);
    friend void Destroy(Component& component);

    // The per-tick calls a component's class leaves empty, as found by calling them.
    enum Idle : std::uint8_t { IdleUpdate = 1, IdleLateUpdate = 2, IdleFixedUpdate = 4 };
    bool IsIdle(Idle phase) const { return (idle_ & phase) != 0; }
    void MarkIdle(Idle phase);
    // Moves each time a component is found idle in a phase it was listed in.
    static std::uint64_t IdleMarks();

    // Brings the Awake and enable state in line with the node; safe to re-enter.
    void Refresh();
    void RunStart();
    void RunDestroy();

    Node* node_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool exactType_ = false;
    bool enabled_ = true;
    bool enabledState_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    std::uint8_t idle_ = 0;
};

// The component as a T (a class or an interface), or null: what dynamic_cast answers, asked
// once per class of component and check.
template <class T>
T* ComponentCast(Component* component) {
    static_assert(std::is_polymorphic_v<T>,
                  "a component is checked against classes and interfaces");
    if (component == nullptr) return nullptr;
    const auto slow = [component]() -> T* {
        if constexpr (std::is_base_of_v<Component, T> && std::is_final_v<T>) {
            return typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
        } else {
            return dynamic_cast<T*>(component);
        }
    };
    const ComponentType* type = component->ExactType();
    if (type == nullptr) return slow();
    static const std::size_t check = ComponentCasts::NewCheck();
    const ComponentCasts::Answer answer = type->casts.Find(check);
    auto* bytes = reinterpret_cast<char*>(component);
    if (answer.known) return answer.is ? reinterpret_cast<T*>(bytes + answer.offset) : nullptr;
    T* found = slow();
    type->casts.Keep(check, found != nullptr,
                     found != nullptr ? reinterpret_cast<char*>(found) - bytes : 0);
    return found;
}
template <class T>
const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));
}

}  // namespace Platform
