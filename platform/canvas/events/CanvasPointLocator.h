#pragma once
// Screen points of nodes by path for the script driver: the path starts with a root's name
// in any loaded scene ("MainCanvas/Bottom/PlayButton"). A node with a rect transform on a
// canvas is aimed at its rect's centre; any other node at its position as the first enabled
// camera that draws to the screen (lowest depth) sees it. A node is ready for a tap once the
// canvas groups above it are interactable and block raycasts.

#include <memory>

#include "platform/input/IScriptPointLocator.h"

namespace Platform {

class Node;
class SceneManager;

class CanvasPointLocator final : public IScriptPointLocator {
public:
    explicit CanvasPointLocator(std::shared_ptr<SceneManager> scenes);

    std::optional<Vector2> Locate(std::string_view path) override;
    bool IsReady(std::string_view path) override;

    // The active node at the path, or null.
    Node* FindNode(std::string_view path) const;

private:
    std::shared_ptr<SceneManager> scenes_;
};

}  // namespace Platform
