#include "game/start/PlaceholderScreen.h"

#include <optional>
#include <utility>

namespace Tarnwell {

void PlaceholderScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreen::VisitFields(fields);
    fields.Required("text", text)("textKey", textKey);
}

void PlaceholderScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreen::Inject(resolver);
    localization_ = resolver.ResolveOptional<ZazeZode::Core::ILocalizationManager>();
}

Platform::Task<> PlaceholderScreen::Show(bool fast) {
    Platform::TextLabel* label = text.Get();
    // Without a translation the label keeps the text of its template.
    if (label != nullptr && !textKey.empty() && localization_ &&
        localization_->HasTranslation(textKey)) {
        if (std::optional<std::string> translated = localization_->Get(textKey)) {
            label->SetText(std::move(*translated));
        }
    }
    Platform::Task<> show = BaseScreen::Show(fast);
    co_await std::move(show);
}

}  // namespace Tarnwell
