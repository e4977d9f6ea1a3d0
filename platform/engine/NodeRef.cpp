#include "platform/engine/NodeRef.h"

#include "platform/engine/Node.h"

namespace Platform {

NodeRef::NodeRef(Node* node) {
    if (node != nullptr) node_ = node->weak_from_this();
}

Node* NodeRef::Get() const {
    std::shared_ptr<Node> node = node_.lock();
    if (!node || node->IsDestroyed()) return nullptr;
    return node.get();
}

bool NodeRef::operator==(const NodeRef& other) const {
    return !node_.owner_before(other.node_) && !other.node_.owner_before(node_);
}

}  // namespace Platform
