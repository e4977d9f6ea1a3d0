#pragma once
// A non-owning reference to a node, as a serialized field holds one: reads as null once the
// node is destroyed.

#include <memory>

namespace Platform {

class Node;

class NodeRef {
public:
    NodeRef() = default;
    NodeRef(std::nullptr_t) {}
    // Null for a null node.
    NodeRef(Node* node);
    NodeRef(Node& node) : NodeRef(&node) {}

    Node* Get() const;
    Node* operator->() const { return Get(); }
    Node& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void Reset() { node_.reset(); }

    // The same node, destroyed or not.
    bool operator==(const NodeRef& other) const;

private:
    std::weak_ptr<Node> node_;
};

}  // namespace Platform
