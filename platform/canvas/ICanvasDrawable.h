#pragma once
// Something a canvas draws that is not a Graphic (it has no colour of its own and takes no
// raycasts), such as a skeleton in the UI: drawn in hierarchy order among the graphics, with
// the node's placement and the alpha of its groups in the context.

namespace Platform {

class GraphicDrawContext;

class ICanvasDrawable {
public:
    virtual ~ICanvasDrawable() = default;
    virtual void DrawInCanvas(GraphicDrawContext& context) = 0;
};

}  // namespace Platform
