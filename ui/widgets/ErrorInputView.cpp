#include "ui/widgets/ErrorInputView.h"

#include "platform/engine/Node.h"

namespace ZazeZode::UI {

void ErrorInputView::VisitFields(Platform::FieldVisitor& fields) {
    fields("title", title)("titleNormalColor", titleNormalColor)("titleErrorColor",
                                                                 titleErrorColor);
    fields("inputField", inputField)("errorTextContainer", errorTextContainer);
    fields("errorText", errorText)("isError", isError_);
}

void ErrorInputView::SetIsError(bool value) {
    if (isError_ == value) return;
    isError_ = value;
    UpdateValues();
}

void ErrorInputView::SetErrorMessage(std::optional<std::string> message) {
    if (message == errorMessage_) return;
    errorMessage_ = std::move(message);
    if (Platform::TextLabel* label = errorText.Get()) label->SetText(errorMessage_.value_or(""));
}

void ErrorInputView::UpdateValues() {
    if (Platform::TextLabel* label = title.Get()) {
        label->SetColor(isError_ ? titleErrorColor : titleNormalColor);
    }
    if (StateExtendedInputField* field = inputField.Get()) field->SetIsOnError(isError_);
    if (Platform::Node* container = errorTextContainer.Get()) container->SetActive(isError_);
}

}  // namespace ZazeZode::UI
