#include "platform/engine/FieldVisitor.h"

#include "platform/engine/Node.h"

namespace Platform {

bool FieldDetail::NodeReferenceField::AssignComponent(Component* component) {
    member_ = NodeRef(component != nullptr ? &component->GetNode() : nullptr);
    return true;
}

Component* FieldDetail::FindComponent(Node& node, bool (*fits)(Component&)) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (!component.IsDestroyed() && fits(component)) return &component;
    }
    return nullptr;
}

Node* FieldDetail::NodeOf(Component& component) {
    return &component.GetNode();
}

}  // namespace Platform
