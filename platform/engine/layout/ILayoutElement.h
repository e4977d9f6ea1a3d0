#pragma once
// What a component tells the layout about the size its node would like: minimum, preferred
// and flexible sizes per axis, negative for "no opinion". Where several components of a node
// answer, the one of highest priority wins (ties: the largest value). The layout pass asks
// every element to calculate its input (children before parents) before reading it: first
// horizontally, then, after the widths are placed, vertically.

namespace Platform {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}

    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    virtual int LayoutPriority() const { return 1; }
};

// A node whose ignorers all say so is left out of its parent's layout group.
class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;
    virtual bool IgnoreLayout() const = 0;
};

// A layout component driven in the two axis steps of a rebuild: size fitters control their
// own rectangle (run first on a node), layout groups their children's.
class ILayoutAxisController {
public:
    virtual ~ILayoutAxisController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
    virtual bool ControlsSelf() const { return false; }
};

}  // namespace Platform
