#pragma once

#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/tween/TweenManager.h"
#include "ui/widgets/layout/SmoothLayoutGroup.h"

namespace Utility::SmoothLayout {

// A platform layout group (row, column or grid) whose children reach their places by the
// smooth rule. The group computes exactly what the platform's would.
template <class TGroup>
class SmoothLayoutGroupOf : public TGroup, public SmoothLayoutGroup {
public:
    void VisitFields(Platform::FieldVisitor& fields) override {
        TGroup::VisitFields(fields);
        VisitSmoothFields(fields);
    }
    void Inject(Platform::IObjectResolver& resolver) override {
        TGroup::Inject(resolver);
        SetTweens(resolver.ResolveOptional<Platform::TweenManager>());
    }

protected:
    void SetChildPosition(Platform::RectTransform& child, Platform::Vector2 anchoredPosition,
                          int axis) override {
        SetPosition(child, anchoredPosition, axis);
    }
    void OnDestroy() override {
        KillTweens();
        TGroup::OnDestroy();
    }
};

}  // namespace Utility::SmoothLayout
