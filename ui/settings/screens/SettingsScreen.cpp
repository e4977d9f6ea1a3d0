/*
 * Fills the settings page and routes its input to the settings, localization, game server and
 * device services. Init runs once the promotion block's load has ended, gives the toggles their
 * value readers and decides which rows are shown; OnBeforeShow refreshes the texts, and
 * OnAfterShow connects the buttons and toggles. Services are resolved as optional, so each use
 * checks for null and the matching part stays idle. Language changes are followed from Init until
 * OnDestroy, through a subscription of their own.
 */
#include "ui/settings/screens/SettingsScreen.h"

#include <functional>
#include <optional>

#include "common/format/TextFormat.h"
#include "platform/async/Forget.h"
#include "platform/device/SdlUrlOpener.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/log/Log.h"
#include "ui/settings/SettingsModuleScreenKeys.h"
#include "ui/settings/screens/LanguageItem.h"

namespace ZazeZode::Modules::Settings {

namespace {

const std::string kTag = Platform::LogTag("SettingsScreen");
// The nick the backend gives a new player, and the term that shows it.
constexpr const char* kBackendDefaultNick = "Player";
constexpr const char* kDefaultNickTerm = "PLAYER_DEFAULT_NICK";

// A node the template does not supply is skipped, so callers need no check of their own.
void SetShown(const Platform::NodeRef& node, bool shown) {
    if (Platform::Node* target = node.Get()) target->SetActive(shown);
}

// The desktop's renderer has no render-pipeline assets, so the quality switch, which only
// means something for the universal pipeline, is not offered.
bool UsesUniversalRenderPipeline() {
    return false;
}

}  // namespace

void SettingsScreen::VisitFields(Platform::FieldVisitor& fields) {
    Base::VisitFields(fields);
    fields("nickNameText", nickNameText)("playerIdText", playerIdText);
    fields("profileEditButton", profileEditButton)("profileContainer", profileContainer);
    fields("profileSpaceImageContainer", profileSpaceImageContainer);
    fields("actionButton", actionButton)("actionButtonContainer", actionButtonContainer);
    fields("soundToggle", soundToggle)("musicToggle", musicToggle);
    fields("vibrationToggle", vibrationToggle)("languageButton", languageButton);
    fields("languageText", languageText)("languageContainer", languageContainer);
    fields("enhancedFpsToggle", enhancedFpsToggle)("enhancedQualityToggle", enhancedQualityToggle);
    fields("enhancedQualityContainer", enhancedQualityContainer)("cloudSave", cloudSave);
    fields("cloudSaveSpaceImageContainer", cloudSaveSpaceImageContainer)("mailText", mailText);
    fields("vkContainer", vkContainer)("vkButton", vkButton);
    fields("discordContainer", discordContainer)("discordButton", discordButton);
    fields("mailButton", mailButton)("gameCenterContainer", gameCenterContainer);
    fields("gameCenterButton", gameCenterButton)("promoCodesContainer", promoCodesContainer);
    fields("bonusCodeButton", bonusCodeButton)("twGamesContainer", twGamesContainer);
    fields("versionText", versionText)("versionLocalizedKey", versionLocalizedKey);
}

void SettingsScreen::Inject(Platform::IObjectResolver& resolver) {
    Base::Inject(resolver);
    settingsManager_ = resolver.ResolveOptional<Core::ISettingsManager>();
    localizationManager_ = resolver.ResolveOptional<Core::ILocalizationManager>();
    gameServerManager_ = resolver.ResolveOptional<Core::IGameServerManager>();
    kaldoManager_ = resolver.ResolveOptional<Core::IKALDOManager>();
    gamesModuleConfig_ = resolver.ResolveOptional<Core::BaseTWGamesModuleConfig>();
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
    // Held weakly so that the screen does not keep the container alive; CreateGamesBlock has to
    // lock it again after its load.
    resolver_ = resolver.weak_from_this();
    coreDefaultsConfig_ = resolver.ResolveOptional<CoreDefaultsConfig>();
    native_ = resolver.ResolveOptional<Common::NativeUtils>();
    email_ = resolver.ResolveOptional<Common::EmailUtils>();
    device_ = resolver.ResolveOptional<Platform::IDeviceInfo>();
}

bool SettingsScreen::IsOpenableLink(const std::string& link) {
    return !link.empty() && Platform::SdlUrlOpener::IsAllowed(link);
}

// No manager or no version answer yet counts as not offered.
bool SettingsScreen::OffersBonusCodes() const {
    return kaldoManager_ && kaldoManager_->VersionCheck() &&
           kaldoManager_->VersionCheck()->Value.ShowRating;
}

// Loads the template, waits, then clones it under twGamesContainer. With no config, asset manager
// or template reference it ends quietly and the screen works without a block.
Platform::Task<> SettingsScreen::CreateGamesBlock() {
    // A valid handle means a load was already started, so a second call during the wait does not
    // start another.
    if (twGames_.Get() != nullptr || gamesTemplate_.IsValid()) co_return;
    if (!gamesModuleConfig_ || !assets_) co_return;
    const Platform::AssetReference reference = gamesModuleConfig_->ContainerTemplate();
    if (!reference.IsSet()) co_return;
    std::weak_ptr<UI::BaseScreen> weak = Weak();
    gamesTemplate_ = assets_->LoadAsync<Platform::Prefab>(reference);
    // Named: g++ 12 mishandles temporaries in a co_await operand.
    Platform::Task<std::shared_ptr<Platform::Prefab>> loading = gamesTemplate_.Wait();
    const std::shared_ptr<Platform::Prefab> prefab = co_await std::move(loading);
    // The screen may be gone after the wait. The weak pointer is tested first because
    // IsDestroyed() already reads this object, and no member may be touched before both tests.
    if (weak.expired() || IsDestroyed()) co_return;
    Platform::Node* holder = twGamesContainer.Get();
    const std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock();
    if (!prefab || holder == nullptr || !resolver) {
        // Only a failed load is logged; a missing holder or resolver ends the work silently. The
        // error text is read before the handle is released.
        if (!prefab) {
            Platform::Log::Error(kTag + "The promotion block " + reference.Key() +
                                 " could not be loaded: " + gamesTemplate_.Error());
        }
        gamesTemplate_.Release();
        co_return;
    }
    Platform::InstantiateParams params;
    params.parent = holder;
    params.resolver = resolver.get();
    Platform::Node& node = prefab->Instantiate(params);
    if (UI::BaseContainer* block = node.GetComponent<UI::BaseContainer>()) {
        twGames_ = block;
        // On success the handle is kept, so the template stays loaded for as long as the block
        // uses it; OnDestroy releases it.
        co_return;
    }
    Platform::Log::Error(kTag + "The promotion block " + reference.Key() + " has no container");
    // The clone is useless without a container component, so it is removed before the template it
    // came from is let go.
    Platform::Destroy(node);
    gamesTemplate_.Release();
}

Platform::Task<> SettingsScreen::Init() {
    co_await Base::Init();
    Platform::Task<> block = CreateGamesBlock();
    co_await std::move(block);
    // Stands in when no config was resolved, so the code below can read defaults without null
    // checks. It must outlive the reference bound to it on the next line.
    const CoreDefaultsConfig none;
    const CoreDefaultsConfig& defaults = coreDefaultsConfig_ ? *coreDefaultsConfig_ : none;
    if (Platform::TextLabel* label = mailText.Get()) label->SetText(defaults.SupportMail);

    // Builds a reader for one setting from a pointer to the manager's getter. The reader holds its
    // own shared pointer to the manager, not the screen, and reads the value anew on each call;
    // without a manager it gives false.
    const auto setting =
        [this](Platform::ReactiveProperty<bool>& (Core::ISettingsManager::*get)()) {
            return std::function<bool()>([manager = settingsManager_, get] {
                return manager && (manager.get()->*get)().Value();
            });
        };
    const std::pair<ToggleButton*, std::function<bool()>> toggles[] = {
        {vibrationToggle.Get(), setting(&Core::ISettingsManager::Vibration)},
        {soundToggle.Get(), setting(&Core::ISettingsManager::Sound)},
        {musicToggle.Get(), setting(&Core::ISettingsManager::Music)},
        {enhancedFpsToggle.Get(), setting(&Core::ISettingsManager::EnhancedFPS)},
        {enhancedQualityToggle.Get(), setting(&Core::ISettingsManager::EnhancedQuality)},
    };
    for (const auto& [toggle, value] : toggles) {
        // The readers must be in place before OnAfterShow, where property changes make the toggles
        // refresh their view.
        if (toggle != nullptr) toggle->Init(value);
    }
    if (CloudSaveContainer* block = cloudSave.Get()) block->Init();
    SetShown(enhancedQualityContainer, UsesUniversalRenderPipeline());
    // A link the opener would refuse is no row to offer.
    SetShown(discordContainer, IsOpenableLink(defaults.DiscordLink));
    SetShown(vkContainer, IsOpenableLink(defaults.VKSupportLink));

    std::weak_ptr<UI::BaseScreen> weak = Weak();
    // Dropping the previous subscription first keeps a repeated Init from leaving two handlers.
    languageChanges_.Dispose();
    if (localizationManager_) {
        languageChanges_ =
            localizationManager_->OnChangeLanguage().Subscribe([weak](const std::string&) {
                if (std::shared_ptr<UI::BaseScreen> screen = weak.lock()) {
                    static_cast<SettingsScreen&>(*screen).UpdateLocalization();
                    // The profile is refreshed as well because the default nick is a translated
                    // text.
                    static_cast<SettingsScreen&>(*screen).UpdatePlayerProfile();
                }
            });
    }
    SetShown(languageContainer, true);
    SetShown(gameCenterContainer, false);
    SetShown(cloudSaveSpaceImageContainer, false);
    // The answer is taken at Init only; a version check that arrives later does not change this
    // row until Init runs again.
    SetShown(promoCodesContainer, OffersBonusCodes());
    // Provisional: UpdatePlayerProfile, called before each show, hides both profile nodes again
    // when there is no local player.
    SetShown(profileContainer, true);
    SetShown(profileSpaceImageContainer, true);
    SetShown(twGamesContainer, true);
    // The block was created at the start of Init, so by now it is either ready or absent for good
    // in this run.
    if (UI::BaseContainer* block = twGames_.Get()) block->Init();
}

// Texts are set before the page becomes visible, which also picks up a nick or player that changed
// since the last show.
void SettingsScreen::OnBeforeShow() {
    Base::OnBeforeShow();
    UpdateLocalization();
    UpdatePlayerProfile();
    if (UI::BaseContainer* block = twGames_.Get()) block->OnShow();
}

void SettingsScreen::OnAfterShow() {
    Base::OnAfterShow();
    const std::shared_ptr<const SettingsScreenParam>& params = Params();
    // Shown only when the caller passed parameters with a callback and that callback answers true;
    // it is asked again at each show.
    SetShown(actionButtonContainer,
             params && params->IsActiveActionButton && params->IsActiveActionButton());
    if (params && params->ClickActionButton) {
        if (UI::UIButton* button = actionButton.Get()) {
            Disp().Add(button->OnClick().Subscribe(params->ClickActionButton));
        }
    }

    // Ties a toggle to its setting in both directions. A flip of the sound toggle to true calls
    // Sound().SetValue(true), and a change of the property, from here or elsewhere, refreshes the
    // toggle.
    const auto bind = [this](ToggleButton* toggle,
                             Platform::ReactiveProperty<bool>& (Core::ISettingsManager::*get)()) {
        if (toggle == nullptr || !settingsManager_) return;
        // The handlers keep a plain reference to this property, so it must live as long as they
        // do; it belongs to the manager, which the screen holds.
        Platform::ReactiveProperty<bool>& property = (settingsManager_.get()->*get)();
        Disp().Add(
            toggle->OnChange().Subscribe([&property](bool value) { property.SetValue(value); }));
        // The passed value is ignored because the toggle was given its own reader in Init.
        Disp().Add(property.Subscribe([toggle](bool) { toggle->UpdateViewState(true); }));
    };
    // Handlers are member functions, so they go through SubscribeWhileAlive rather than a lambda
    // holding a bare this.
    const auto click = [this](UI::UIButton* button, void (SettingsScreen::*handler)()) {
        if (button != nullptr) SubscribeWhileAlive(button->OnClick(), handler);
    };
    bind(soundToggle.Get(), &Core::ISettingsManager::Sound);
    bind(musicToggle.Get(), &Core::ISettingsManager::Music);
    bind(vibrationToggle.Get(), &Core::ISettingsManager::Vibration);
    click(languageButton.Get(), &SettingsScreen::OnLanguageButtonCliked);
    bind(enhancedFpsToggle.Get(), &Core::ISettingsManager::EnhancedFPS);
    bind(enhancedQualityToggle.Get(), &Core::ISettingsManager::EnhancedQuality);

    click(vkButton.Get(), &SettingsScreen::OnVkButtonClicked);
    click(discordButton.Get(), &SettingsScreen::OnDiscordButtonClicked);
    click(mailButton.Get(), &SettingsScreen::OnMailButtonClicked);
    click(gameCenterButton.Get(), &SettingsScreen::OnGameCenterButtonClicked);
    click(bonusCodeButton.Get(), &SettingsScreen::OnBonusCodeButtonClicked);
    click(profileEditButton.Get(), &SettingsScreen::OnProfileEditButtonClicked);
}

void SettingsScreen::OnBeforeHide() {
    Base::OnBeforeHide();
    if (UI::BaseContainer* block = twGames_.Get()) block->OnHide();
}

void SettingsScreen::OnVkButtonClicked() {
    if (coreDefaultsConfig_) OpenLink(coreDefaultsConfig_->VKSupportLink);
}

void SettingsScreen::OnDiscordButtonClicked() {
    if (coreDefaultsConfig_) OpenLink(coreDefaultsConfig_->DiscordLink);
}

// Runs at each show and at each language change. Without a manager both labels keep their present
// text.
void SettingsScreen::UpdateLocalization() {
    if (!localizationManager_) return;
    if (Platform::TextLabel* label = versionText.Get();
        label != nullptr && !versionLocalizedKey.empty()) {
        // An untranslated key serves as its own format, so the label shows the key rather than
        // nothing.
        const std::string format =
            localizationManager_->Get(versionLocalizedKey).value_or(versionLocalizedKey);
        // A missing device or native service gives an empty part; the rest of the line is still
        // formatted.
        const std::string version = device_ ? device_->Facts().AppVersion : std::string();
        const std::string bundle = native_ ? native_->GetBundleVersion() : std::string();
        // If formatting fails, the raw format is shown.
        label->SetText(Common::TextFormat::TryFormat(format, version, bundle).value_or(format));
    }
    if (Platform::TextLabel* label = languageText.Get()) {
        const std::string term =
            LanguageItem::LanguageTerm(localizationManager_->CurrentLanguageCode());
        label->SetText(localizationManager_->Get(term).value_or(term));
    }
}

// Without a local player the profile nodes are hidden and the labels are left as they were.
void SettingsScreen::UpdatePlayerProfile() {
    const std::shared_ptr<const Core::ILocalPlayerInfo> player =
        gameServerManager_ ? gameServerManager_->LocalPlayer() : nullptr;
    SetShown(profileContainer, player != nullptr);
    SetShown(profileSpaceImageContainer, player != nullptr);
    if (!player) return;
    if (Platform::TextLabel* label = nickNameText.Get()) {
        // A player who never chose a nick has none or the backend's default one, which is
        // shown in the player's language.
        const std::string& nick = player->Nick();
        // An empty nick or "Player" shows the translation of PLAYER_DEFAULT_NICK, or "Player" when
        // there is none; a nick such as "Fox7" is shown unchanged. The comparison is exact, so
        // "player" counts as chosen.
        if (nick.empty() || nick == kBackendDefaultNick) {
            label->SetText(
                localizationManager_
                    ? localizationManager_->Get(kDefaultNickTerm).value_or(kBackendDefaultNick)
                    : std::string(kBackendDefaultNick));
        } else {
            label->SetText(nick);
        }
    }
    if (Platform::TextLabel* label = playerIdText.Get()) {
        // An id of "42" is shown as "#42"; the sign is for display only.
        std::string id = "#";
        id += player->PlayerId();
        label->SetText(std::move(id));
    }
}

// Gives the bare id, without the "#" of the label, for use in the support mail; empty when there
// is no local player.
std::string SettingsScreen::PlayerId() const {
    const std::shared_ptr<const Core::ILocalPlayerInfo> player =
        gameServerManager_ ? gameServerManager_->LocalPlayer() : nullptr;
    return player ? player->PlayerId() : std::string();
}

void SettingsScreen::OnMailButtonClicked() {
    // A missing player does not stop the mail; it goes out with an empty id.
    if (!email_ || !coreDefaultsConfig_) return;
    email_->SendMailByUrl(PlayerId(), coreDefaultsConfig_->SupportMail,
                          coreDefaultsConfig_->SupportMailSubject);
}

// The click handler does not wait for the language screen; its new language comes back through the
// subscription made in Init.
void SettingsScreen::OnLanguageButtonCliked() {
    if (std::shared_ptr<Core::IScreenSystem> screens = GetScreenSystem()) {
        Platform::Forget(screens->ShowScreen(SettingsModuleScreenKeys::AlertOrder::Language));
    }
}

void SettingsScreen::OnBonusCodeButtonClicked() {
    if (std::shared_ptr<Core::IScreenSystem> screens = GetScreenSystem()) {
        Platform::Forget(screens->ShowScreen(SettingsModuleScreenKeys::AlertOrder::BonusCode));
    }
}

void SettingsScreen::OnProfileEditButtonClicked() {
    Platform::Log::Error(kTag + "not implemented");
}

// An empty link is taken as not configured and ends silently, while a refused one is logged. The
// check is repeated here although Init hides such rows, because the buttons are connected whether
// or not their rows are shown.
void SettingsScreen::OpenLink(const std::string& link) {
    if (link.empty()) return;
    if (!IsOpenableLink(link)) {
        Platform::Log::Error(kTag + "Refused to open \"" + link +
                             "\": only http, https and mailto");
        return;
    }
    if (native_) native_->OpenUrl(link);
}

// The screen's own subscription and template are let go before the base class tears down the rest.
void SettingsScreen::OnDestroy() {
    languageChanges_.Dispose();
    gamesTemplate_.Release();
    Base::OnDestroy();
}

}  // namespace ZazeZode::Modules::Settings
