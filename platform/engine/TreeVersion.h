#pragma once
// A count of the changes to what a walk over the object trees finds: nodes added, removed or
// reordered, components added or removed or switched on or off, nodes and components starting
// or stopping to run.
// Code that keeps what a walk found (the components to update, the canvases to fit, the
// colliders to test) walks again only when the count has moved since.

#include <cstdint>

namespace Platform {

class TreeVersion {
public:
    static std::uint64_t Current();
    static void Bump();
};

}  // namespace Platform
