#pragma once
// A loaded scene: an ordered set of root nodes, its build index, and the child injection
// scope its installers configured (none when the scene manager had no root resolver). Owned
// by the SceneManager; unloading destroys its roots and disposes its scope.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Node.h"

namespace Platform {

class Container;
class IObjectResolver;
class SceneManager;

class Scene {
    struct CreateKey {};

public:
    Scene(CreateKey, SceneManager& manager, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    // -1 for scenes not made from the build list (the persistent one, created ones).
    int BuildIndex() const { return buildIndex_; }
    bool IsLoaded() const { return loaded_; }
    SceneManager& Manager() const { return *manager_; }

    std::size_t RootCount() const { return roots_.size(); }
    Node& Root(std::size_t index) const { return *roots_.at(index); }

    // The scene's scope, or the manager's root resolver, or null.
    IObjectResolver* Resolver() const;

    // In root order, each root's hierarchy in order.
    template <class T>
    T* FindFirstOfType(bool includeInactive = false) const {
        for (const std::shared_ptr<Node>& root : roots_) {
            if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

private:
    friend class Node;
    friend class NodeCloner;
    friend class SceneManager;

    SceneManager* manager_;
    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    std::vector<std::shared_ptr<Node>> roots_;
    std::shared_ptr<Container> scope_;
};

}  // namespace Platform
