#include "platform/engine/Node.h"

#include <algorithm>

#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TreeVersion.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

const std::string tag = LogTag("Node");

void MarkLayoutDirty(Node* node) {
    if (node == nullptr) return;
    if (RectTransform* rect = node->GetRectTransform()) rect->MarkLayoutDirty();
}

// The snapshots keep what the tree calls alive while the calls change the tree.
template <class T>
std::vector<std::shared_ptr<T>> Snapshot(const std::vector<std::shared_ptr<T>>& items) {
    return items;
}

}  // namespace

std::shared_ptr<Node> Node::Create(std::string name, TransformKind kind) {
    auto node = std::make_shared<Node>(CreateKey{}, std::move(name));
    if (kind == TransformKind::Rect) {
        node->Attach(std::make_shared<RectTransform>(), ComponentTypeOf<RectTransform>());
    } else {
        node->Attach(std::make_shared<Transform>(), ComponentTypeOf<Transform>());
    }
    return node;
}

Node::Node(CreateKey, std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

void Node::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error(tag + "Layer " + std::to_string(layer) + " is outside 0..31 on " + name_);
        return;
    }
    layer_ = layer;
}

Node& Node::Root() {
    Node* node = this;
    while (node->parent_ != nullptr) node = node->parent_;
    return *node;
}

// Only for nodes with a parent or a scene.
std::vector<std::shared_ptr<Node>>& Node::SiblingList() {
    return parent_ != nullptr ? parent_->children_ : scene_->roots_;
}

int Node::SiblingIndex() const {
    const std::vector<std::shared_ptr<Node>>* list = nullptr;
    if (parent_ != nullptr) {
        list = &parent_->children_;
    } else if (scene_ != nullptr) {
        list = &scene_->roots_;
    } else {
        return 0;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (parent_ == nullptr && scene_ == nullptr) return;
    std::vector<std::shared_ptr<Node>>& list = SiblingList();
    const int current = SiblingIndex();
    const int target = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (current == target) return;
    auto begin = list.begin();
    if (current < target) {
        std::rotate(begin + current, begin + current + 1, begin + target + 1);
    } else {
        std::rotate(begin + target, begin + current, begin + current + 1);
    }
    TreeVersion::Bump();
    MarkLayoutDirty(parent_);
}

void Node::SetAsLastSibling() {
    if (parent_ == nullptr && scene_ == nullptr) return;
    SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1);
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* node = parent_; node != nullptr; node = node->parent_) {
        if (node == &ancestor) return true;
    }
    return false;
}

void Node::Detach() {
    std::vector<std::shared_ptr<Node>>* list = nullptr;
    if (parent_ != nullptr) {
        list = &parent_->children_;
    } else if (scene_ != nullptr) {
        list = &scene_->roots_;
    }
    if (list != nullptr) {
        auto found =
            std::find_if(list->begin(), list->end(),
                         [this](const std::shared_ptr<Node>& item) { return item.get() == this; });
        if (found != list->end()) list->erase(found);
    }
    TreeVersion::Bump();
    MarkLayoutDirty(parent_);
    parent_ = nullptr;
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (IsDestroyed()) return;
    if (parent == parent_ && (parent != nullptr || scene_ != nullptr)) return;
    if (parent != nullptr && (parent == this || parent->IsChildOf(*this))) {
        Log::Error(tag + "Cannot move " + name_ + " under itself or its own child " +
                   parent->name_);
        return;
    }
    if (parent != nullptr && parent->IsDestroyed()) {
        Log::Error(tag + "Cannot move " + name_ + " under the destroyed node " + parent->name_);
        return;
    }
    std::shared_ptr<Node> keep = shared_from_this();
    Transform& transform = GetTransform();
    const Matrix2D world = transform.LocalToWorldMatrix();

    Detach();
    parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(keep);
        SetSceneRecursive(parent->scene_);
    } else if (scene_ != nullptr) {
        scene_->roots_.push_back(keep);
    }
    TreeVersion::Bump();

    if (worldPositionStays) {
        const Matrix2D local =
            parent != nullptr ? parent->GetTransform().WorldToLocalMatrix() * world : world;
        transform.SetLocalRotation(local.RotationDegrees());
        transform.SetLocalScale(local.Scale());
        transform.SetLocalPosition(local.MultiplyPoint(Vector3::Zero()));
    }
    MarkLayoutDirty(parent_);
    if (RectTransform* rect = GetRectTransform()) rect->MarkLayoutDirty();
    RefreshHierarchy();
}

void Node::MoveToScene(Scene& scene) {
    if (IsDestroyed()) return;
    if (parent_ != nullptr) {
        Log::Error(tag + "Only a root moves between scenes; " + name_ + " has a parent");
        return;
    }
    if (scene_ == &scene) return;
    std::shared_ptr<Node> keep = shared_from_this();
    Detach();
    scene.roots_.push_back(keep);
    TreeVersion::Bump();
    SetSceneRecursive(&scene);
    RefreshHierarchy();
}

void Node::SetSceneRecursive(Scene* scene) {
    if (scene_ == scene) return;
    scene_ = scene;
    for (const std::shared_ptr<Node>& child : children_) child->SetSceneRecursive(scene);
}

Node* Node::Find(std::string_view path) {
    Node* node = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        Node* next = nullptr;
        for (const std::shared_ptr<Node>& child : node->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        node = next;
    }
    return node;
}

std::string Node::PathFrom(const Node& ancestor) const {
    if (this == &ancestor) return ".";
    std::vector<const std::string*> names;
    const Node* node = this;
    for (; node != nullptr && node != &ancestor; node = node->parent_)
        names.push_back(&node->name_);
    if (node == nullptr) return std::string();
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty()) path += '/';
        path += **name;
    }
    return path;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active || IsDestroyed()) return;
    activeSelf_ = active;
    MarkLayoutDirty(parent_);
    RefreshHierarchy();
}

void Node::RefreshHierarchy() {
    const bool parentActive = parent_ != nullptr ? parent_->activeInHierarchy_ : scene_ != nullptr;
    const bool active = activeSelf_ && parentActive && !IsDestroyed();
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    TreeVersion::Bump();
    std::shared_ptr<Node> keep = shared_from_this();
    for (const std::shared_ptr<Component>& component : Snapshot(components_)) {
        if (component->node_ == this) component->Refresh();
    }
    for (const std::shared_ptr<Node>& child : Snapshot(children_)) {
        if (child->parent_ == this) child->RefreshHierarchy();
    }
}

void Node::KeepTransform() {
    transform_ = static_cast<Transform*>(components_.front().get());
    rect_ = transform_->IsRect() ? static_cast<RectTransform*>(transform_) : nullptr;
}

void Node::Attach(std::shared_ptr<Component> component, const ComponentType& type) {
    component->node_ = this;
    component->type_ = &type;
    component->exactType_ = type.type == std::type_index(typeid(*component));
    components_.push_back(component);
    if (components_.size() == 1) KeepTransform();
    TreeVersion::Bump();
    component->Refresh();
}

Component& Node::AddComponent(std::shared_ptr<Component> component, const ComponentType& type) {
    Component& result = *component;
    Attach(std::move(component), type);
    return result;
}

void Node::SetTransformKind(TransformKind kind) {
    const bool rect = kind == TransformKind::Rect;
    if (GetTransform().IsRect() == rect) return;
    const Transform& old = GetTransform();
    const Vector3 position = old.LocalPosition();
    const float rotation = old.LocalRotation();
    const Vector3 scale = old.LocalScale();
    std::shared_ptr<Transform> replacement;
    const ComponentType* type = nullptr;
    if (rect) {
        replacement = std::make_shared<RectTransform>();
        type = &ComponentTypeOf<RectTransform>();
    } else {
        replacement = std::make_shared<Transform>();
        type = &ComponentTypeOf<Transform>();
    }
    replacement->node_ = this;
    replacement->type_ = type;
    replacement->exactType_ = true;
    components_.front()->destroyed_ = true;
    components_.front() = replacement;
    KeepTransform();
    TreeVersion::Bump();
    replacement->SetLocalRotation(rotation);
    replacement->SetLocalScale(scale);
    replacement->SetLocalPosition(position);
    replacement->Refresh();
}

void Node::DisableForDestroy() {
    destroying_ = true;
    activeInHierarchy_ = false;
    TreeVersion::Bump();
    for (const std::shared_ptr<Component>& component : Snapshot(components_)) {
        if (component->node_ == this) component->Refresh();
    }
    for (const std::shared_ptr<Node>& child : Snapshot(children_)) child->DisableForDestroy();
}

void Node::DestroyComponents() {
    for (const std::shared_ptr<Component>& component : Snapshot(components_)) {
        if (component->node_ == this) component->RunDestroy();
    }
    for (const std::shared_ptr<Node>& child : Snapshot(children_)) child->DestroyComponents();
}

void Node::MarkDestroyed() {
    destroyed_ = true;
    for (const std::shared_ptr<Node>& child : children_) child->MarkDestroyed();
}

void Destroy(Node& node) {
    if (node.IsDestroyed()) return;
    std::shared_ptr<Node> keep = node.shared_from_this();
    node.DisableForDestroy();
    node.DestroyComponents();
    node.MarkDestroyed();
    node.Detach();
    node.SetSceneRecursive(nullptr);
}

void Destroy(Component& component) {
    if (component.IsDestroyed() || component.node_ == nullptr) return;
    if (&component == &component.GetNode().GetTransform()) {
        Log::Error(LogTag("Node") +
                   "A transform is destroyed only with its node: " + component.GetNode().Name());
        return;
    }
    std::shared_ptr<Component> keep = component.shared_from_this();
    component.RunDestroy();
    std::vector<std::shared_ptr<Component>>& list = component.node_->components_;
    auto found = std::find(list.begin(), list.end(), keep);
    if (found != list.end()) list.erase(found);
    TreeVersion::Bump();
}

}  // namespace Platform
