#include "ui/widgets/LocalizedLabel.h"

#include <optional>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace ZazeZode::UI {

void LocalizedLabel::Inject(Platform::IObjectResolver& resolver) {
    localization_ = resolver.ResolveOptional<Core::ILocalizationManager>();
    languageChanges_.Dispose();
    if (localization_) {
        languageChanges_ =
            localization_->OnChangeLanguage().Subscribe([this](const std::string&) { Localize(); });
    }
    Localize();
}

void LocalizedLabel::SetTerm(std::string value) {
    term = std::move(value);
    Localize();
}

void LocalizedLabel::Localize() {
    Platform::TextLabel* label = GetComponent<Platform::TextLabel>();
    if (label == nullptr || term.empty() || !localization_ ||
        !localization_->HasTranslation(term)) {
        return;
    }
    const Core::TermModification modification =
        upperCase ? Core::TermModification::ToUpper : Core::TermModification::DontModify;
    if (std::optional<std::string> text = localization_->Get(term, modification)) {
        label->SetText(std::move(*text));
    }
}

}  // namespace ZazeZode::UI
