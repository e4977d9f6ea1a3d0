#pragma once
// Sizes set by hand for a node in a layout group: minimum, preferred and flexible width and
// height (negative: no opinion), a priority over other size providers on the node (1), and
// ignoreLayout, which takes the node out of its parent's group altogether.

#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/layout/ILayoutElement.h"
#include "platform/types/TypeName.h"

namespace Platform {

class LayoutElement : public Component, public ILayoutElement, public ILayoutIgnorer {
    BUNKER_TYPE("Platform", LayoutElement, "Platform")

public:
    bool IgnoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool value) { Set(ignoreLayout_, value); }

    float MinWidth() const override { return minWidth_; }
    float PreferredWidth() const override { return preferredWidth_; }
    float FlexibleWidth() const override { return flexibleWidth_; }
    float MinHeight() const override { return minHeight_; }
    float PreferredHeight() const override { return preferredHeight_; }
    float FlexibleHeight() const override { return flexibleHeight_; }
    int LayoutPriority() const override { return layoutPriority_; }

    void SetMinWidth(float value) { Set(minWidth_, value); }
    void SetPreferredWidth(float value) { Set(preferredWidth_, value); }
    void SetFlexibleWidth(float value) { Set(flexibleWidth_, value); }
    void SetMinHeight(float value) { Set(minHeight_, value); }
    void SetPreferredHeight(float value) { Set(preferredHeight_, value); }
    void SetFlexibleHeight(float value) { Set(flexibleHeight_, value); }
    void SetLayoutPriority(int value) { Set(layoutPriority_, value); }

    void VisitFields(FieldVisitor& fields) override;

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1.0f;
    float minHeight_ = -1.0f;
    float preferredWidth_ = -1.0f;
    float preferredHeight_ = -1.0f;
    float flexibleWidth_ = -1.0f;
    float flexibleHeight_ = -1.0f;
    int layoutPriority_ = 1;
};

}  // namespace Platform
