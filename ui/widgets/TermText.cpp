#include "ui/widgets/TermText.h"

#include <utility>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace ZazeZode::UI {

void TermText::VisitFields(Platform::FieldVisitor& fields) {
    Component::VisitFields(fields);
    fields("term", term);
}

void TermText::Inject(Platform::IObjectResolver& resolver) {
    localization_ = resolver.ResolveOptional<Core::ILocalizationManager>();
}

void TermText::SetTerm(std::string value) {
    term = std::move(value);
    Refresh();
}

void TermText::Refresh() {
    auto* label = GetNode().GetComponent<Platform::TextLabel>();
    if (label == nullptr || term.empty()) return;
    label->SetText(localization_ ? localization_->Get(term).value_or(term) : term);
}

void TermText::OnEnable() {
    Refresh();
    if (!localization_) return;
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    languageChanges_ = localization_->OnChangeLanguage().Subscribe([weak](const std::string&) {
        if (std::shared_ptr<Platform::Component> self = weak.lock()) {
            static_cast<TermText&>(*self).Refresh();
        }
    });
}

void TermText::OnDisable() {
    languageChanges_.Dispose();
}

}  // namespace ZazeZode::UI
