#include "ui/widgets/SimpleErrorView.h"

#include <utility>

#include "platform/engine/Node.h"

namespace ZazeZode::UI {

void SimpleErrorView::VisitFields(Platform::FieldVisitor& fields) {
    Component::VisitFields(fields);
    fields("frame", frame)("message", message)("messageRoot", messageRoot);
    fields("normalColor", normalColor)("errorColor", errorColor);
}

void SimpleErrorView::SetIsError(bool isError) {
    isError_ = isError;
    if (Platform::Graphic* graphic = frame.Get()) {
        graphic->SetColor(isError ? errorColor : normalColor);
    }
    if (Platform::Node* root = messageRoot.Get()) root->SetActive(isError);
}

void SimpleErrorView::SetErrorMessage(std::string text) {
    if (Platform::TextLabel* label = message.Get()) label->SetText(std::move(text));
}

}  // namespace ZazeZode::UI
