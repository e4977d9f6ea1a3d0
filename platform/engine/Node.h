#pragma once
// A node of the object tree: a name, an active flag, a layer, a transform (plain or rect) as
// its first component, further components in order, and ordered children. Parents own
// their children and scenes own their roots; everyone else holds a NodeRef, a
// ComponentRef or a plain pointer for the moment.
//
// A node is active in the hierarchy when it and every ancestor are active and its root is
// in a scene; only then do its components wake, run and get drawn or hit. Nodes outside any
// scene (prefab templates, freshly copied instances) never wake.
//
// Destroy runs at once: OnDisable, then OnDestroy, over the whole subtree in hierarchy order,
// then the node leaves its parent. The tree keeps what it is calling alive, so a component
// may destroy its own node, a sibling or an ancestor from any call.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentType.h"

namespace Platform {

class RectTransform;
class Scene;
class Transform;

enum class TransformKind { Plain, Rect };

class Node : public std::enable_shared_from_this<Node> {
    struct CreateKey {};

public:
    static std::shared_ptr<Node> Create(std::string name = "Node",
                                        TransformKind kind = TransformKind::Plain);
    Node(CreateKey, std::string name);
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // 0..31, for layer masks.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    // --- hierarchy -------------------------------------------------------------------------
    Node* Parent() const { return parent_; }
    Node& Root();
    std::size_t ChildCount() const { return children_.size(); }
    Node& Child(std::size_t index) const { return *children_.at(index); }
    // Position among the parent's children (or the scene's roots); 0 first.
    int SiblingIndex() const;
    // Clamped to the valid range; moves the node among its siblings.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Moves the node under parent, as its last child. With worldPositionStays the world
    // position, rotation and scale are kept (as far as the new parent allows); otherwise the
    // local ones are. A null parent makes the node a root of its scene. Moving a node under
    // itself or its own descendant is refused (logged).
    void SetParent(Node* parent, bool worldPositionStays = true);
    // Makes a parentless node a root of the scene (moving it from another scene).
    void MoveToScene(Scene& scene);
    bool IsChildOf(const Node& ancestor) const;

    // A child by a relative path of names joined by '/' ("Panel/Button"); "" or "." is this
    // node. The first child of a name wins.
    Node* Find(std::string_view path);
    const Node* Find(std::string_view path) const { return const_cast<Node*>(this)->Find(path); }
    // The path of this node below ancestor, as Find reads it; "." for the ancestor itself.
    std::string PathFrom(const Node& ancestor) const;

    Scene* GetScene() const { return scene_; }

    // --- activity --------------------------------------------------------------------------
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_ || destroying_; }

    // --- placement -------------------------------------------------------------------------
    // Moves, to a count all nodes share, each time this node's own transform is placed anew
    // (never for its parent's): a walk that kept world placements redoes only what moved
    // since. Moving the node in the tree moves the tree's version instead.
    std::uint64_t PlacementStamp() const { return placementStamp_; }

    // --- components ------------------------------------------------------------------------
    // Asked for every node of every frame's walks: kept, not looked up.
    Transform& GetTransform() const { return *transform_; }
    // Null when the node has a plain transform.
    RectTransform* GetRectTransform() const { return rect_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T derives Component");
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component), ComponentTypeOf<T>());
        return result;
    }
    // For registries and copies: the component comes with its type.
    Component& AddComponent(std::shared_ptr<Component> component, const ComponentType& type);

    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_.at(index); }

    // The first component that is a T (a class or an interface), in order; null if none.
    template <class T>
    T* GetComponent() const {
        for (const std::shared_ptr<Component>& component : components_) {
            if (T* found = Cast<T>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const std::shared_ptr<Component>& component : components_) {
            if (T* found = Cast<T>(component.get())) out.push_back(found);
        }
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // This node first, then the descendants in hierarchy order (depth first, children in
    // sibling order). Without includeInactive, nodes not active in the hierarchy and their
    // subtrees are passed over.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* found = GetComponent<T>()) return found;
        for (const std::shared_ptr<Node>& child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (const std::shared_ptr<Node>& child : children_) {
            child->GetComponentsInChildren(out, includeInactive);
        }
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        GetComponentsInChildren(out, includeInactive);
        return out;
    }
    // This node first, then each ancestor up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const Node* node = this; node != nullptr; node = node->parent_) {
            if (!includeInactive && !node->activeInHierarchy_) continue;
            if (T* found = node->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    // Replaces a plain transform by a rect transform (or back), keeping the local position,
    // rotation and scale. Done before the node has children with rect transforms.
    void SetTransformKind(TransformKind kind);

    // Visits this node and its descendants in hierarchy order; `visit` may not change the tree.
    template <class F>
    void ForEachInHierarchy(F&& visit) {
        visit(*this);
        for (const std::shared_ptr<Node>& child : children_) child->ForEachInHierarchy(visit);
    }

private:
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class NodeCloner;
    friend class Transform;
    friend void Destroy(Node& node);
    friend void Destroy(Component& component);

    template <class T>
    static T* Cast(Component* component) {
        return ComponentCast<std::remove_const_t<T>>(component);
    }

    void Attach(std::shared_ptr<Component> component, const ComponentType& type);
    void KeepTransform();
    std::vector<std::shared_ptr<Node>>& SiblingList();
    void Detach();
    // Recomputes scene and activity for the subtree and runs the resulting calls.
    void RefreshHierarchy();
    void SetSceneRecursive(Scene* scene);
    void DisableForDestroy();
    void DestroyComponents();
    void MarkDestroyed();

    std::string name_;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::shared_ptr<Node>> children_;
    std::vector<std::shared_ptr<Component>> components_;  // [0] is the transform
    // components_[0] as what it is, kept with it.
    Transform* transform_ = nullptr;
    RectTransform* rect_ = nullptr;
    // Read with the activity flags by every walk, so kept beside them.
    std::uint64_t placementStamp_ = 0;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool destroyed_ = false;
};

// Destroys the node with its subtree, or one component (never the transform), at once.
// Destroying what is already destroyed does nothing.
void Destroy(Node& node);
void Destroy(Component& component);

template <class T>
T* Component::GetComponent() const {
    return node_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return node_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return node_->GetComponentInParent<T>(includeInactive);
}

}  // namespace Platform
