#pragma once

#include <string>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/IInputErrorView.h"

namespace ZazeZode::UI {

// The minimal error look behind IInputErrorView: the field's frame takes errorColor and the
// message node shows while in error, normalColor and hidden otherwise.
class SimpleErrorView : public Platform::Component, public IInputErrorView {
    BUNKER_TYPE("ZazeZode.UI", SimpleErrorView, "ZazeZode.UI")

public:
    Platform::ComponentRef<Platform::Graphic> frame;
    Platform::ComponentRef<Platform::TextLabel> message;
    Platform::NodeRef messageRoot;
    Platform::ColorF normalColor{1.0F, 1.0F, 1.0F, 1.0F};
    Platform::ColorF errorColor{0.9F, 0.3F, 0.3F, 1.0F};

    void VisitFields(Platform::FieldVisitor& fields) override;

    bool IsError() const override { return isError_; }
    void SetIsError(bool isError) override;
    void SetErrorMessage(std::string text) override;

private:
    bool isError_ = false;
};

}  // namespace ZazeZode::UI
