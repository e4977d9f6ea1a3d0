#pragma once

namespace ZazeZode::Core {

// The scene object under which modules create the components they need. The object tree
// fills this seam; until then modules are handed none (a null root) and create no objects.
class IBehaviourRoot {
public:
    virtual ~IBehaviourRoot() = default;
};

}  // namespace ZazeZode::Core
