#include "ui/widgets/safearea/BottomSafeAreaOffsetWithScale.h"

#include "platform/engine/Node.h"
#include "platform/engine/layout/LayoutRebuilder.h"

namespace ZazeZode::UI {

void BottomSafeAreaOffsetWithScale::VisitFields(Platform::FieldVisitor& fields) {
    SafeAreaElement::VisitFields(fields);
    fields("changeScale", changeScale_);
}

void BottomSafeAreaOffsetWithScale::SetScale(std::optional<float> value) {
    if (value == scale_) return;
    scale_ = value;
    scaleUpdated_.OnNext(scale_);
}

void BottomSafeAreaOffsetWithScale::LateUpdate(const Platform::FrameTime& /*time*/) {
    if (!changeScale_) AdjustScale();
}

void BottomSafeAreaOffsetWithScale::AdjustScale() {
    Platform::RectTransform& rect = Rect();
    // The heights below are read after every layout above and inside has run.
    Platform::LayoutRebuilder::ForceRebuildLayoutImmediate(
        Platform::LayoutRebuilder::FindLayoutRoot(rect));
    const float height = rect.Size().y;
    rect.SetOffsetMin({rect.OffsetMin().x, rect.OffsetMin().y + BottomOffset()});
    const float raised = rect.Size().y;
    const float factor = raised > 0.0F ? height / raised : 1.0F;
    rect.SetSizeWithCurrentAnchors(Platform::RectAxis::Horizontal, factor * rect.Size().x);
    rect.SetSizeWithCurrentAnchors(Platform::RectAxis::Vertical, factor * rect.Size().y);
    const Platform::Vector3 scale = rect.LocalScale();
    rect.SetLocalScale({scale.x / factor, scale.y / factor, scale.z / factor});
    SetScale(factor);
    changeScale_ = true;
}

}  // namespace ZazeZode::UI
