#include "platform/canvas/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Node.h"

namespace Platform {

namespace {

bool Vertical(SliderDirection direction) {
    return direction == SliderDirection::BottomToTop || direction == SliderDirection::TopToBottom;
}

bool Reversed(SliderDirection direction) {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

float& Axis(Vector2& v, bool vertical) {
    return vertical ? v.y : v.x;
}

}  // namespace

float Slider::ClampValue(float value) const {
    const float low = std::min(minValue_, maxValue_);
    const float high = std::max(minValue_, maxValue_);
    float clamped = std::clamp(value, low, high);
    if (wholeNumbers_) clamped = std::clamp(std::round(clamped), std::ceil(low), std::floor(high));
    return clamped;
}

void Slider::Set(float value, bool notify) {
    if (!std::isfinite(value)) return;
    const float clamped = ClampValue(value);
    if (clamped == value_) {
        UpdateVisuals();
        return;
    }
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged_.OnNext(value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::NormalizedValue() const {
    if (minValue_ == maxValue_) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    if (!std::isfinite(value)) return;
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::SetMinValue(float value) {
    if (!std::isfinite(value)) return;
    minValue_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    if (!std::isfinite(value)) return;
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers_ = value;
    Set(value_, true);
}

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = ComponentRef<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = ComponentRef<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // A value read from a template may lie outside its range.
    value_ = std::isfinite(value_) ? ClampValue(value_) : minValue_;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const bool vertical = Vertical(direction_);
    const float n = NormalizedValue();
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 anchorMin = fill->AnchorMin();
        Vector2 anchorMax = fill->AnchorMax();
        Axis(anchorMin, vertical) = Reversed(direction_) ? 1.0f - n : 0.0f;
        Axis(anchorMax, vertical) = Reversed(direction_) ? 1.0f : n;
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        const float at = Reversed(direction_) ? 1.0f - n : n;
        Vector2 anchorMin = handle->AnchorMin();
        Vector2 anchorMax = handle->AnchorMax();
        Axis(anchorMin, vertical) = at;
        Axis(anchorMax, vertical) = at;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::SetFromPointer(Vector2 screenPoint) {
    const RectTransform* area = nullptr;
    for (const RectTransform* part : {handleRect_.Get(), fillRect_.Get()}) {
        if (part != nullptr && part->GetNode().Parent() != nullptr) {
            area = part->GetNode().Parent()->GetRectTransform();
            if (area != nullptr) break;
        }
    }
    if (area == nullptr) area = GetNode().GetRectTransform();
    if (area == nullptr) return;
    Vector2 local;
    if (!area->WorldToLocalPoint(screenPoint, local)) return;
    const Rect rect = area->GetRect();
    const bool vertical = Vertical(direction_);
    const float size = vertical ? rect.height : rect.width;
    if (!(size > 0.0f)) return;
    float n = ((vertical ? local.y - rect.y : local.x - rect.x)) / size;
    n = std::clamp(n, 0.0f, 1.0f);
    SetNormalizedValue(Reversed(direction_) ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsActiveAndEnabled() && IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsActiveAndEnabled() && IsInteractable()) SetFromPointer(data.position);
}

}  // namespace Platform
