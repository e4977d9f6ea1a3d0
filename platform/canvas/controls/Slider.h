#pragma once
// A value between a minimum and a maximum (0 and 1 unless set), always clamped into them;
// values that are not finite are refused. The fill rect's anchors follow the normalized
// value along the direction, as does the handle's. Pressing or dragging inside the handle's
// (else the fill's, else its own) parent rect sets the value from the pointer.
// OnValueChanged fires with the new value on every change.

#include "platform/canvas/controls/Selectable.h"
#include "platform/engine/RectTransform.h"
#include "platform/json/JsonEnum.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Platform {

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

template <>
struct JsonEnumNames<SliderDirection> {
    static constexpr JsonEnumName<SliderDirection> Values[] = {
        {SliderDirection::LeftToRight, "LeftToRight"},
        {SliderDirection::RightToLeft, "RightToLeft"},
        {SliderDirection::BottomToTop, "BottomToTop"},
        {SliderDirection::TopToBottom, "TopToBottom"}};
};

class Slider : public Selectable, public IDragHandler {
    BUNKER_TYPE("Platform", Slider, "Platform")

public:
    void VisitFields(FieldVisitor& fields) override {
        Selectable::VisitFields(fields);
        fields("fillRect", fillRect_)("handleRect", handleRect_)("direction", direction_);
        fields("minValue", minValue_)("maxValue", maxValue_)("wholeNumbers", wholeNumbers_);
        fields("value", value_);
    }

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum (0 when they are equal).
    float NormalizedValue() const;
    void SetNormalizedValue(float value);

    float MinValue() const { return minValue_; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool value);
    SliderDirection Direction() const { return direction_; }
    void SetDirection(SliderDirection direction);

    RectTransform* FillRect() const { return fillRect_.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return handleRect_.Get(); }
    void SetHandleRect(RectTransform* rect);

    Observable<float> OnValueChanged() const { return onValueChanged_.AsObservable(); }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    void UpdateVisuals();
    void SetFromPointer(Vector2 screenPoint);

    ComponentRef<RectTransform> fillRect_;
    ComponentRef<RectTransform> handleRect_;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    Subject<float> onValueChanged_;
};

}  // namespace Platform
