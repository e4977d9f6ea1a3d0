#include "ui/widgets/SimpleTextEntry.h"

#include <utility>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace ZazeZode::UI {

void SimpleTextEntry::VisitFields(Platform::FieldVisitor& fields) {
    Component::VisitFields(fields);
    fields("field", field);
}

void SimpleTextEntry::Inject(Platform::IObjectResolver& resolver) {
    events_ = resolver.ResolveOptional<Platform::EventSystem>();
}

const std::string& SimpleTextEntry::Text() const {
    static const std::string none;
    const Platform::InputField* input = field.Get();
    return input != nullptr ? input->Text() : none;
}

void SimpleTextEntry::SetText(std::string text) {
    if (Platform::InputField* input = field.Get()) input->SetText(std::move(text));
}

bool SimpleTextEntry::IsInteractable() const {
    const Platform::InputField* input = field.Get();
    return input != nullptr && input->Interactable();
}

void SimpleTextEntry::SetInteractable(bool interactable) {
    if (Platform::InputField* input = field.Get()) input->SetInteractable(interactable);
}

void SimpleTextEntry::Activate() {
    Platform::InputField* input = field.Get();
    std::shared_ptr<Platform::EventSystem> events = events_.lock();
    if (input != nullptr && events) events->SetSelectedNode(&input->GetNode());
}

void SimpleTextEntry::Deactivate() {
    Platform::InputField* input = field.Get();
    std::shared_ptr<Platform::EventSystem> events = events_.lock();
    if (input != nullptr && events && events->CurrentSelected() == &input->GetNode()) {
        events->SetSelectedNode(nullptr);
    }
}

void SimpleTextEntry::SetTextColor(Platform::ColorF color) {
    Platform::InputField* input = field.Get();
    if (input == nullptr) return;
    if (Platform::TextLabel* label = input->TextComponent()) label->SetColor(color);
}

Platform::Observable<std::string> SimpleTextEntry::OnTextChanged() const {
    const Platform::InputField* input = field.Get();
    return input != nullptr ? input->OnValueChanged() : Platform::Observable<std::string>::Empty();
}

Platform::Observable<std::string> SimpleTextEntry::OnEndEdit() const {
    const Platform::InputField* input = field.Get();
    return input != nullptr ? input->OnEndEdit() : Platform::Observable<std::string>::Empty();
}

}  // namespace ZazeZode::UI
