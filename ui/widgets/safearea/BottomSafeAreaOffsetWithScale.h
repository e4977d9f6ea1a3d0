#pragma once

#include <optional>

#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/safearea/SafeAreaElement.h"

namespace ZazeZode::UI {

// A container that ends above the bottom inset by shrinking: in the first late frame step
// after its injection it raises its bottom edge by the inset, then grows back to its height
// in its own units and scales itself down by as much, so it spans the screen's width and
// keeps its layout. Scale is the factor it applied.
class BottomSafeAreaOffsetWithScale final : public SafeAreaElement {
    BUNKER_TYPE("ZazeZode.UI", BottomSafeAreaOffsetWithScale, "ZazeZode.UI")

public:
    void VisitFields(Platform::FieldVisitor& fields) override;

    const std::optional<float>& Scale() const { return scale_; }
    // Fires ScaleUpdated when the value changes.
    void SetScale(std::optional<float> value);
    Platform::Observable<std::optional<float>> ScaleUpdated() const {
        return scaleUpdated_.AsObservable();
    }

protected:
    void UpdatePaddings() override { changeScale_ = false; }
    void LateUpdate(const Platform::FrameTime& time) override;

private:
    void AdjustScale();

    bool changeScale_ = true;
    std::optional<float> scale_;
    Platform::Subject<std::optional<float>> scaleUpdated_;
};

}  // namespace ZazeZode::UI
