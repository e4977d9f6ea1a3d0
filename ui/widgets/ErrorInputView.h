#pragma once

#include <optional>
#include <string>

#include "platform/canvas/TextLabel.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/StateExtendedInputField.h"

namespace ZazeZode::UI {

// A titled input field with an error line under it. Setting the error colours the title,
// puts the field in its error look and shows the error line; a new view keeps the look of
// its template until the first change.
class ErrorInputView : public Platform::Component {
    BUNKER_TYPE("ZazeZode.UI", ErrorInputView, "ZazeZode.UI")

public:
    Platform::ComponentRef<Platform::TextLabel> title;
    Platform::ColorF titleNormalColor;
    Platform::ColorF titleErrorColor;
    Platform::ComponentRef<StateExtendedInputField> inputField;
    Platform::NodeRef errorTextContainer;
    Platform::ComponentRef<Platform::TextLabel> errorText;

    void VisitFields(Platform::FieldVisitor& fields) override;

    bool IsError() const { return isError_; }
    void SetIsError(bool value);
    const std::optional<std::string>& ErrorMessage() const { return errorMessage_; }
    // Writes the error line only when the text differs.
    void SetErrorMessage(std::optional<std::string> message);

private:
    void UpdateValues();

    bool isError_ = false;
    std::optional<std::string> errorMessage_;
};

}  // namespace ZazeZode::UI
