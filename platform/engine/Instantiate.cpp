#include "platform/engine/Instantiate.h"

#include <stdexcept>
#include <string>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeCloner.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TreeVersion.h"
#include "platform/log/Log.h"

namespace Platform {

namespace {

class TapeRecorder final : public FieldVisitor {
public:
    explicit TapeRecorder(std::vector<NodeCloner::TapeEntry>& tape) : tape_(tape) {}

    void VisitValue(std::string_view, IFieldValue& value) override {
        tape_.push_back({value.Address(), &value.Type(), nullptr, nullptr, 0});
    }
    void VisitReference(std::string_view, IReferenceField& reference) override {
        tape_.push_back({nullptr, nullptr, reference.TargetNode(), reference.TargetComponent(), 0});
    }
    void VisitRecord(std::string_view, IRecordField& record) override { record.VisitFields(*this); }
    void VisitList(std::string_view, IListField& list) override {
        const std::size_t size = list.Size();
        tape_.push_back({nullptr, nullptr, nullptr, nullptr, size});
        for (std::size_t i = 0; i < size; ++i) list.VisitElement(i, *this);
    }

private:
    std::vector<NodeCloner::TapeEntry>& tape_;
};

class TapePlayer final : public FieldVisitor {
public:
    TapePlayer(const std::vector<NodeCloner::TapeEntry>& tape, const NodeCloner& cloner,
               const Component& target)
        : tape_(tape), cloner_(cloner), target_(target) {}

    void VisitValue(std::string_view name, IFieldValue& value) override {
        const NodeCloner::TapeEntry& entry = Next(name);
        if (entry.type == nullptr || *entry.type != value.Type()) Mismatch(name);
        value.CopyFrom(entry.address);
    }
    void VisitReference(std::string_view name, IReferenceField& reference) override {
        const NodeCloner::TapeEntry& entry = Next(name);
        if (entry.component != nullptr) {
            reference.AssignComponent(cloner_.MapComponent(entry.component));
        } else {
            reference.AssignNode(cloner_.MapNode(entry.node));
        }
    }
    void VisitRecord(std::string_view, IRecordField& record) override { record.VisitFields(*this); }
    void VisitList(std::string_view name, IListField& list) override {
        const std::size_t size = Next(name).size;
        list.Resize(size);
        for (std::size_t i = 0; i < size; ++i) list.VisitElement(i, *this);
    }

    void Finish() const {
        if (next_ != tape_.size()) Mismatch("(end)");
    }

private:
    const NodeCloner::TapeEntry& Next(std::string_view name) {
        if (next_ >= tape_.size()) Mismatch(name);
        return tape_[next_++];
    }
    // A programmer error: VisitFields lists different fields for equal states.
    [[noreturn]] void Mismatch(std::string_view name) const {
        throw std::logic_error("VisitFields of " + target_.Type().fullName +
                               " differs between two visits at field " + std::string(name));
    }

    const std::vector<NodeCloner::TapeEntry>& tape_;
    const NodeCloner& cloner_;
    const Component& target_;
    std::size_t next_ = 0;
};

}  // namespace

std::shared_ptr<Node> NodeCloner::Clone(const Node& original) {
    nodes_.clear();
    components_.clear();
    pairs_.clear();
    std::shared_ptr<Node> copy = CloneStructure(original);
    for (auto& [source, target] : pairs_) CopyFields(*source, *target);
    return copy;
}

Node* NodeCloner::MapNode(Node* node) const {
    auto found = nodes_.find(node);
    return found != nodes_.end() ? found->second : node;
}

Component* NodeCloner::MapComponent(Component* component) const {
    auto found = components_.find(component);
    return found != components_.end() ? found->second : component;
}

void NodeCloner::CopyPlacement(const Transform& from, Transform& to) {
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    if (from.IsRect()) {
        const auto& source = static_cast<const RectTransform&>(from);
        auto& target = static_cast<RectTransform&>(to);
        target.SetAnchorMin(source.AnchorMin());
        target.SetAnchorMax(source.AnchorMax());
        target.SetPivot(source.Pivot());
        target.SetSizeDelta(source.SizeDelta());
        // The copy has no parent yet, so its anchors' reference point is the origin.
        target.SetLocalPosition(Vector3(source.AnchoredPosition(), source.LocalPosition().z));
    } else {
        to.SetLocalPosition(from.LocalPosition());
    }
}

std::shared_ptr<Node> NodeCloner::CloneStructure(const Node& source) {
    std::shared_ptr<Node> node = Node::Create(
        source.name_, source.GetTransform().IsRect() ? TransformKind::Rect : TransformKind::Plain);
    node->layer_ = source.layer_;
    node->activeSelf_ = source.activeSelf_;
    nodes_.emplace(&source, node.get());
    CopyPlacement(source.GetTransform(), node->GetTransform());
    components_.emplace(source.components_.front().get(), node->components_.front().get());

    for (std::size_t i = 1; i < source.components_.size(); ++i) {
        const Component& original = *source.components_[i];
        if (original.IsDestroyed()) continue;
        const ComponentType& type = original.Type();
        if (type.create == nullptr) {
            Log::Error(LogTag("Instantiate") + "Cannot copy " + type.fullName + " on " +
                       source.name_ + ": it has no constructor without arguments");
            continue;
        }
        std::shared_ptr<Component> copy = type.create();
        copy->enabled_ = original.enabled_;
        Component* raw = copy.get();
        node->Attach(std::move(copy), type);
        components_.emplace(&original, raw);
        pairs_.emplace_back(const_cast<Component*>(&original), raw);
    }
    for (const std::shared_ptr<Node>& child : source.children_) {
        if (child->IsDestroyed()) continue;
        std::shared_ptr<Node> copy = CloneStructure(*child);
        copy->parent_ = node.get();
        node->children_.push_back(std::move(copy));
        TreeVersion::Bump();
    }
    return node;
}

void NodeCloner::CopyFields(Component& source, Component& target) {
    tape_.clear();
    TapeRecorder recorder(tape_);
    source.VisitFields(recorder);
    TapePlayer player(tape_, *this, target);
    target.VisitFields(player);
    player.Finish();
}

void NodeCloner::AttachQuietly(Node& copy, Node* parent, Scene* scene) {
    std::shared_ptr<Node> keep = copy.shared_from_this();
    if (parent != nullptr) {
        copy.parent_ = parent;
        parent->children_.push_back(keep);
        copy.SetSceneRecursive(parent->scene_);
    } else {
        scene->roots_.push_back(keep);
        copy.SetSceneRecursive(scene);
    }
    TreeVersion::Bump();
}

void NodeCloner::Wake(Node& copy) {
    if (copy.parent_ != nullptr) {
        if (RectTransform* rect = copy.parent_->GetRectTransform()) rect->MarkLayoutDirty();
    }
    copy.RefreshHierarchy();
}

std::shared_ptr<Node> CloneDetached(const Node& original) {
    NodeCloner cloner;
    return cloner.Clone(original);
}

void InjectHierarchy(Node& root, IObjectResolver& resolver) {
    std::vector<std::shared_ptr<Component>> components;
    root.ForEachInHierarchy([&](Node& node) {
        for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
            components.push_back(node.ComponentAt(i).shared_from_this());
        }
    });
    for (const std::shared_ptr<Component>& component : components) {
        if (!component->IsDestroyed()) resolver.Inject(*component);
    }
}

Node& Instantiate(const Node& original, const InstantiateParams& params) {
    if (params.parent == nullptr && params.scene == nullptr) {
        throw std::invalid_argument("Instantiate of " + original.Name() +
                                    " needs a parent or a scene");
    }
    if (params.parent != nullptr && params.parent->IsDestroyed()) {
        throw std::invalid_argument("Instantiate of " + original.Name() +
                                    " under a destroyed parent");
    }
    std::shared_ptr<Node> copy = CloneDetached(original);
    if (params.resolver != nullptr) InjectHierarchy(*copy, *params.resolver);

    NodeCloner::AttachQuietly(*copy, params.parent, params.scene);
    Transform& transform = copy->GetTransform();
    if (params.worldPositionStays) {
        const Matrix2D world = original.GetTransform().LocalToWorldMatrix();
        const Matrix2D local = params.parent != nullptr
                                   ? params.parent->GetTransform().WorldToLocalMatrix() * world
                                   : world;
        transform.SetLocalRotation(local.RotationDegrees());
        transform.SetLocalScale(local.Scale());
        transform.SetLocalPosition(local.MultiplyPoint(Vector3::Zero()));
    }
    if (params.position) transform.SetPosition(*params.position);
    NodeCloner::Wake(*copy);
    return *copy;
}

}  // namespace Platform
