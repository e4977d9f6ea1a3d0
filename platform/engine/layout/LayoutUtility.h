#pragma once
// The layout sizes of a node as its running layout elements report them (highest priority
// wins, ties the largest value; no answer is 0). Preferred sizes are never below minimum
// ones. Axis 0 is x, 1 is y.

namespace Platform {

class ILayoutElement;
class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);

    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    // The three sizes of an axis in one look at the node's components.
    static Sizes GetSizes(const RectTransform& rect, int axis);

    using Property = float (*)(const ILayoutElement&);
    static float GetLayoutProperty(const RectTransform& rect, Property property,
                                   float defaultValue);
};

}  // namespace Platform
