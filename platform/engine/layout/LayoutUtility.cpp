#include "platform/engine/layout/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/layout/ILayoutElement.h"

namespace Platform {

float LayoutUtility::GetLayoutProperty(const RectTransform& rect, Property property,
                                       float defaultValue) {
    const Node& node = rect.GetNode();
    float value = defaultValue;
    int priority = INT_MIN;
    for (std::size_t i = 1; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        const auto* element = ComponentCast<ILayoutElement>(&component);
        if (element == nullptr) continue;
        const float answer = property(*element);
        if (answer < 0.0f) continue;
        const int elementPriority = element->LayoutPriority();
        if (elementPriority > priority) {
            value = answer;
            priority = elementPriority;
        } else if (elementPriority == priority && answer > value) {
            value = answer;
        }
    }
    return value;
}

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    const Node& node = rect.GetNode();
    struct Pick {
        float value = 0.0f;
        int priority = INT_MIN;
        void Offer(float answer, int elementPriority) {
            if (answer < 0.0f) return;
            if (elementPriority > priority || (elementPriority == priority && answer > value)) {
                value = answer;
                priority = elementPriority;
            }
        }
    };
    Pick min;
    Pick preferred;
    Pick flexible;
    // Component 0 is the transform, never a layout element.
    for (std::size_t i = 1; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        if (!component.IsActiveAndEnabled()) continue;
        const auto* element = ComponentCast<ILayoutElement>(&component);
        if (element == nullptr) continue;
        const int priority = element->LayoutPriority();
        if (axis == 0) {
            min.Offer(element->MinWidth(), priority);
            preferred.Offer(element->PreferredWidth(), priority);
            flexible.Offer(element->FlexibleWidth(), priority);
        } else {
            min.Offer(element->MinHeight(), priority);
            preferred.Offer(element->PreferredHeight(), priority);
            flexible.Offer(element->FlexibleHeight(), priority);
        }
    }
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred =
        axis == 0 ? GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f)
                  : GetLayoutProperty(
                        rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f);
    return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f)
                     : GetLayoutProperty(
                           rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

}  // namespace Platform
