#pragma once
// The base of everything a canvas draws: a colour, and whether pointer raycasts stop on it.
// A graphic draws itself over its node's rect when the node is active in the hierarchy
// below an enabled canvas and the component is enabled. Graphics on nodes without a rect
// transform are not drawn.

#include "platform/canvas/GraphicDrawContext.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Vector2.h"

namespace Platform {

class Canvas;
class RectTransform;

class Graphic : public Component {
public:
    void VisitFields(FieldVisitor& fields) override {
        fields("color", color_)("raycastTarget", raycastTarget_);
    }

    ColorF GetColor() const { return color_; }
    void SetColor(ColorF color) { color_ = color; }
    // A multiplier over the colour that controls set for their states (never serialized), so
    // the colour stays what the template or code gave it.
    ColorF Tint() const { return tint_; }
    void SetTint(ColorF tint) { tint_ = tint; }
    // What is drawn: the colour times the tint.
    ColorF DrawnColor() const { return color_ * tint_; }
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // Null when the node has a plain transform.
    RectTransform* GetRectTransform() const;
    // The nearest enabled canvas on the node or above it; null outside every canvas.
    Canvas* GetCanvas() const;

    // Called by the canvas renderer with the node's placement and the groups' alpha.
    virtual void Draw(GraphicDrawContext& context) = 0;
    // Whether a raycast at a screen point inside the rect hits; a hole lets it through.
    virtual bool IsRaycastLocationValid(Vector2 /*screenPoint*/) const { return true; }

private:
    ColorF color_ = ColorF::White();
    ColorF tint_ = ColorF::White();
    bool raycastTarget_ = true;
};

}  // namespace Platform
