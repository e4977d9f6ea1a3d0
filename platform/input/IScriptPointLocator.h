#pragma once
// How the script driver finds the screen point of a node path; the canvas gives the one the
// program uses (rect centres on canvases, the camera's view of other nodes).

#include <optional>
#include <string_view>

#include "platform/engine/Vector2.h"

namespace Platform {

class IScriptPointLocator {
public:
    virtual ~IScriptPointLocator() = default;

    // Screen point (y up) of the node, or none when there is no such active node.
    virtual std::optional<Vector2> Locate(std::string_view path) = 0;

    // Whether a tap at the node would be taken now: it is there, and nothing it sits in
    // refuses input (a screen still showing, say).
    virtual bool IsReady(std::string_view path) { return Locate(path).has_value(); }
};

}  // namespace Platform
