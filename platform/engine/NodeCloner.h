#pragma once
// The deep copy behind Instantiate: first the structure (nodes, transforms, blank components
// of the same classes), then every component's fields, recorded from the original through
// VisitFields and replayed into the copy, with references into the copied subtree moved to
// the copies. Recording keeps only addresses, so copying allocates no field values of its
// own beyond what the members' own copies need.

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform {

class Component;
class Node;
class Scene;
class Transform;

class NodeCloner {
public:
    struct TapeEntry {
        const void* address = nullptr;
        const std::type_info* type = nullptr;
        Node* node = nullptr;
        Component* component = nullptr;
        std::size_t size = 0;
    };

    std::shared_ptr<Node> Clone(const Node& original);

    Node* MapNode(Node* node) const;
    Component* MapComponent(Component* component) const;

    // Places a detached copy under parent (or as a root of scene) without waking it, so its
    // placement can be set against the right parent first; Wake then activates it.
    static void AttachQuietly(Node& copy, Node* parent, Scene* scene);
    static void Wake(Node& copy);

private:
    std::shared_ptr<Node> CloneStructure(const Node& source);
    static void CopyPlacement(const Transform& from, Transform& to);
    void CopyFields(Component& source, Component& target);

    std::unordered_map<const Node*, Node*> nodes_;
    std::unordered_map<const Component*, Component*> components_;
    std::vector<std::pair<Component*, Component*>> pairs_;
    std::vector<TapeEntry> tape_;
};

}  // namespace Platform
