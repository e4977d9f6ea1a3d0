#pragma once
// Getting a component of a node, adding it when missing, and finding one up the tree. The
// forms taking a component act on its node (a transform's, for instance).

#include <type_traits>

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace ZazeZode::Common {

class SceneObjectUtils {
public:
    // The node's component of type T, or a new one added to it.
    template <class T>
    static T& AddOrGetComponent(Platform::Node& node) {
        static_assert(std::is_base_of_v<Platform::Component, T>);
        if (T* existing = node.GetComponent<T>()) return *existing;
        return node.AddComponent<T>();
    }
    template <class T>
    static T& AddOrGetComponent(const Platform::Component& component) {
        return AddOrGetComponent<T>(component.GetNode());
    }

    // The component of type T on the node or its nearest ancestor that has one, inactive
    // nodes included; false (and null) when none has.
    template <class T>
    static bool TryGetComponentInParent(const Platform::Node& node, T*& component) {
        component = node.GetComponentInParent<T>(true);
        return component != nullptr;
    }
    template <class T>
    static bool TryGetComponentInParent(const Platform::Component& of, T*& component) {
        return TryGetComponentInParent(of.GetNode(), component);
    }
};

}  // namespace ZazeZode::Common
