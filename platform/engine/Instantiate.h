#pragma once
// Making instances: a deep copy of a node's subtree (a prefab's template or any live node)
// with every component's serialized fields copied through VisitFields. References that
// point inside the copied subtree are moved to the copies; references to anything outside
// keep their target. The copy is injected (every component, inactive ones included, in
// hierarchy order) before it joins the tree, so injection always precedes the first Awake.

#include <memory>
#include <optional>

#include "platform/engine/Node.h"
#include "platform/engine/Vector3.h"

namespace Platform {

class IObjectResolver;
class Scene;

struct InstantiateParams {
    // The new node's parent; when null it becomes a root of `scene`.
    Node* parent = nullptr;
    Scene* scene = nullptr;
    // Injects every component of the copy; none when null.
    IObjectResolver* resolver = nullptr;
    // Keep the original's world placement rather than its local one.
    bool worldPositionStays = false;
    // A world position for the copy, applied after it is placed.
    std::optional<Vector3> position;
};

// Throws std::invalid_argument when neither a parent nor a scene is given, or the parent is
// destroyed. The copy is owned by its parent (or scene).
Node& Instantiate(const Node& original, const InstantiateParams& params);

// The copy alone: outside any scene, not injected, never woken until it is placed.
std::shared_ptr<Node> CloneDetached(const Node& original);

// Method injection into every component of the subtree, inactive ones included.
void InjectHierarchy(Node& root, IObjectResolver& resolver);

}  // namespace Platform
