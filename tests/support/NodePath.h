#pragma once
// The slash path of a node from its root, as scripts and test messages name nodes.

#include <string>

#include "platform/engine/Node.h"

namespace TestSupport {

inline std::string PathOf(const Platform::Node& node) {
    std::string path = node.Name();
    for (const Platform::Node* parent = node.Parent(); parent != nullptr;
         parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

}  // namespace TestSupport
