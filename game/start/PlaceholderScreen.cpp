#include "game/start/PlaceholderScreen.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "game/data/keys/ScreenKeys.h"
#include "game/ui/main/EnergyPanel.h"
#include "game/ui/main/ItemInfoPanel.h"
#include "game/ui/offline/OfflineScreen.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/Forget.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/prefab/Prefab.h"
#include "ui/settings/SettingsModuleScreenKeys.h"

namespace Tarnwell {

void PlaceholderScreen::VisitFields(Platform::FieldVisitor& fields) {
    BaseScreen::VisitFields(fields);
    fields.Required("text", text)("textKey", textKey);
    fields("hudParts", hudParts)("hudSlots", hudSlots);
}

void PlaceholderScreen::Inject(Platform::IObjectResolver& resolver) {
    BaseScreen::Inject(resolver);
    localization_ = resolver.ResolveOptional<ZazeZode::Core::ILocalizationManager>();
    input_ = resolver.ResolveOptional<Platform::Input>();
    // Kept as a raw pointer and used again by the part loads after their waits, so the resolver
    // has to outlive them.
    resolver_ = &resolver;
}

void PlaceholderScreen::OnAfterInstantiate(
    std::shared_ptr<const ZazeZode::UI::ScreenElement> element) {
    BaseScreen::OnAfterInstantiate(std::move(element));
    if (!hudParts.empty()) Platform::Forget(MakeHudParts());
    // What the real main screen does when its view is made.
    if (resolver_ != nullptr && ScreenKey().Equals(ZazeZode::Game::ScreenKeys::MainOrder::Main)) {
        Game::UI::OfflineScreen::ShowAtStart(*resolver_);
    }
}

Platform::Task<> PlaceholderScreen::MakeHudParts() {
    // The coroutine holds its own reference to the screen, so the members stay valid across the
    // waits even if the last other owner lets go.
    auto keep = shared_from_this();
    auto assets = resolver_ ? resolver_->ResolveOptional<Platform::AssetManager>() : nullptr;
    if (!assets) co_return;
    for (std::size_t i = 0; i < hudParts.size(); ++i) {
        hudLoads_.push_back(assets->LoadAsync<Platform::Prefab>(hudParts[i]));
        std::shared_ptr<Platform::Prefab> prefab = co_await hudLoads_.back().Wait();
        // Being kept in memory is not the same as being in the scene: the screen may have been
        // destroyed during the load, and then no part may be made under its node.
        if (IsDestroyed()) co_return;
        if (!prefab) continue;
        Platform::InstantiateParams params;
        // Parts and slots are matched by index, also when an earlier part failed to load. With
        // three parts and two slots, the part at index 2 has no slot and goes under the screen's
        // own node, as does one whose slot reference yields null.
        Platform::Node* slot = i < hudSlots.size() ? hudSlots[i].Get() : nullptr;
        params.parent = slot != nullptr ? slot : &GetNode();
        params.resolver = resolver_;
        Platform::Node& part = Platform::Instantiate(prefab->Root(), params);
        if (auto* energies = part.GetComponent<Game::UI::Main::EnergyPanel>()) {
            energies->Init();
            // A panel made after the loop in Show has run would otherwise stay unshown.
            if (IsShowed()) energies->Show();
        }
        if (auto* panel = part.GetComponent<Game::UI::Main::ItemInfoPanel>()) {
            Platform::Forget(panel->Init());
        }
    }
}

void PlaceholderScreen::Update(const Platform::FrameTime& /*time*/) {
    if (!input_ || !IsShowed()) return;
    const std::vector<Platform::InputKey>& keys = input_->KeysDown();
    if (std::find(keys.begin(), keys.end(), Platform::InputKey::F2) == keys.end()) return;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = GetScreenSystem();
    // The key counts only while this screen is the current one and the screen system is idle, so a
    // press under another screen or in the middle of a transition is dropped, not kept for later.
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
        SubscribeWhileAlive(localization_->OnChangeLanguage(), &PlaceholderScreen::Localize);
    }
    Platform::Task<> show = BaseScreen::Show(fast);
    co_await std::move(show);
    // The panels are gathered only after the base class has finished showing, so parts made during
    // that wait are included.
    for (Game::UI::Main::EnergyPanel* energies :
         GetNode().GetComponentsInChildren<Game::UI::Main::EnergyPanel>(false)) {
        energies->Show();
    }
}

}  // namespace Tarnwell
