#pragma once
// A scroll view: the content rect moves inside the viewport (its own rect unless one is
// set) on the allowed axes as the pointer drags it. Past its edges the content is held
// (clamped), pulled back by a spring (elastic, with rubber-band resistance while dragged) or
// left free (unrestricted). Released with speed and inertia on, it glides on, slowing by the
// deceleration rate per second. OnValueChanged fires with the normalized position whenever
// the content has moved or the bounds have changed, by drag, glide, code or tween, checked
// once a frame after the updates. Positions are in unscaled time; the content is taken to be
// a child of the viewport at unit scale.

#include <optional>

#include "platform/canvas/events/PointerHandlers.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/RectTransform.h"
#include "platform/json/JsonEnum.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Platform {

enum class ScrollMovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

template <>
struct JsonEnumNames<ScrollMovementType> {
    static constexpr JsonEnumName<ScrollMovementType> Values[] = {
        {ScrollMovementType::Unrestricted, "Unrestricted"},
        {ScrollMovementType::Elastic, "Elastic"},
        {ScrollMovementType::Clamped, "Clamped"}};
};

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
    BUNKER_TYPE("Platform", ScrollRect, "Platform")

public:
    void VisitFields(FieldVisitor& fields) override {
        fields("content", content_)("viewport", viewport_)("horizontal", horizontal_);
        fields("vertical", vertical_)("movementType", movementType_)("elasticity", elasticity_);
        fields("inertia", inertia_)("decelerationRate", decelerationRate_);
    }

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = ComponentRef<RectTransform>(content); }
    RectTransform* Viewport() const { return viewport_.Get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = ComponentRef<RectTransform>(viewport); }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    ScrollMovementType MovementType() const { return movementType_; }
    void SetMovementType(ScrollMovementType type) { movementType_ = type; }
    float Elasticity() const { return elasticity_; }
    void SetElasticity(float value) { elasticity_ = value; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float value) { decelerationRate_ = value; }

    // Content units per second.
    Vector2 Velocity() const { return velocity_; }
    void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = Vector2::Zero(); }
    bool IsDragging() const { return dragging_; }

    // 0 at the left or bottom edge, 1 at the right or top; values outside 0..1 are clamped.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(value, 0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(value, 1); }

    Observable<Vector2> OnValueChanged() const { return onValueChanged_.AsObservable(); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void OnDisable() override;
    void LateUpdate(const FrameTime& time) override;

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    RectTransform* ViewRect() const;
    Bounds ViewBounds() const;
    // In the viewport's space, grown to the view's size on axes where it is smaller.
    Bounds ContentBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedAxis(float value, int axis);
    std::optional<Vector2> ViewLocal(Vector2 screenPoint) const;

    ComponentRef<RectTransform> content_;
    ComponentRef<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    ScrollMovementType movementType_ = ScrollMovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    struct Previous {
        Vector2 position;
        Bounds content;
        Bounds view;
    };
    std::optional<Previous> previous_;
    Subject<Vector2> onValueChanged_;
};

}  // namespace Platform
