#include "game/start/PlaceholderScreen.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/async/Forget.h"
#include "ui/settings/SettingsModuleScreenKeys.h"

namespace Tarnwell {

void PlaceholderScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreen::VisitFields(fields);
    fields("text", text)("textKey", textKey);
}

void PlaceholderScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreen::Inject(resolver);
    localization_ = resolver.ResolveOptional<ZazeZode::Core::ILocalizationManager>();
    input_ = resolver.ResolveOptional<Platform::Input>();
}

void PlaceholderScreen::Update(const Platform::FrameTime& /*time*/) {
    if (!input_ || !IsShowed()) return;
    const std::vector<Platform::InputKey>& keys = input_->KeysDown();
    if (std::find(keys.begin(), keys.end(), Platform::InputKey::F2) == keys.end()) return;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = GetScreenSystem();
    if (!screens || screens->CurrentScreen().get() != this || screens->IsProcessing()) return;
    Platform::Forget(screens->ShowScreen(
        ZazeZode::Modules::Settings::SettingsModuleScreenKeys::AlertOrder::Settings));
}

void PlaceholderScreen::Localize() {
    Platform::TextLabel* label = text.Get();
    // Without a translation the label keeps the text of its template.
    if (label != nullptr && !textKey.empty() && localization_ &&
        localization_->HasTranslation(textKey)) {
        if (std::optional<std::string> translated = localization_->Get(textKey)) {
            label->SetText(std::move(*translated));
        }
    }
}

Platform::Task<> PlaceholderScreen::Show(bool fast) {
    Localize();
    // Followed while shown: the settings screen above may switch the language.
    if (localization_) {
        std::weak_ptr<ZazeZode::UI::BaseScreen> weak = SharedScreen();
        PostDisp().Add(localization_->OnChangeLanguage().Subscribe([weak](const std::string&) {
            if (std::shared_ptr<ZazeZode::UI::BaseScreen> screen = weak.lock()) {
                static_cast<PlaceholderScreen&>(*screen).Localize();
            }
        }));
    }
    Platform::Task<> show = BaseScreen::Show(fast);
    co_await std::move(show);
}

}  // namespace Tarnwell
