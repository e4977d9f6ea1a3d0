#pragma once
// Null-safe switches on the object tree: a missing or destroyed node or component does
// nothing. One EnableSafe serves behaviours, colliders and renderers alike, since all are
// components with an enabled flag here.

#include "platform/engine/Component.h"
#include "platform/engine/Node.h"

namespace ZazeZode::Common {

class SceneObjectExtensions {
public:
    static void SetActiveSafe(Platform::Node* node, bool active) {
        if (node != nullptr && !node->IsDestroyed()) node->SetActive(active);
    }
    static void SetActiveSafe(Platform::Component* component, bool active) {
        if (component != nullptr && !component->IsDestroyed()) {
            SetActiveSafe(&component->GetNode(), active);
        }
    }
    static void EnableSafe(Platform::Component* component, bool enabled) {
        if (component != nullptr && !component->IsDestroyed()) component->SetEnabled(enabled);
    }
    // The bit of the node's layer (0..31) is set in the mask.
    static bool InLayerMask(const Platform::Node& node, int mask) {
        return (static_cast<unsigned>(mask) & (1u << static_cast<unsigned>(node.Layer()))) != 0;
    }
};

}  // namespace ZazeZode::Common
