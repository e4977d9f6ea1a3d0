#pragma once
// Something drawn in the world by cameras: sprites, skeletons and texts. Cameras draw
// them by sorting layer, then order in the layer, lowest first; equal keys keep hierarchy
// order. The context maps the node's local space through the camera to target pixels.

namespace Platform {

class GraphicDrawContext;

class IWorldRenderer {
public:
    virtual ~IWorldRenderer() = default;
    virtual int SortingLayer() const = 0;
    virtual int SortingOrder() const = 0;
    virtual void DrawWorld(GraphicDrawContext& context) = 0;
};

}  // namespace Platform
