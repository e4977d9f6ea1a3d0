#pragma once
// A component that places its node's children (a layout group) or sizes its own node (a
// size fitter). The scene manager's layout pass calls it once for a node that is
// layout-dirty, parents before children, after every LateUpdate of the tick.

namespace Platform {

class RectTransform;

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayout(RectTransform& rect) = 0;
};

}  // namespace Platform
