#include "ui/settings/screens/SettingsScreen.h"

#include <functional>
#include <optional>

#include "common/format/TextFormat.h"
#include "platform/async/Forget.h"
#include "platform/device/SdlUrlOpener.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "platform/log/Log.h"
#include "ui/settings/SettingsModuleScreenKeys.h"
#include "ui/settings/screens/LanguageItem.h"

namespace ZazeZode::Modules::Settings {

namespace {

const std::string kTag = Platform::LogTag("SettingsScreen");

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
    coreDefaultsConfig_ = resolver.ResolveOptional<CoreDefaultsConfig>();
    native_ = resolver.ResolveOptional<Common::NativeUtils>();
    email_ = resolver.ResolveOptional<Common::EmailUtils>();
    device_ = resolver.ResolveOptional<Platform::IDeviceInfo>();
}

bool SettingsScreen::IsOpenableLink(const std::string& link) {
    return !link.empty() && Platform::SdlUrlOpener::IsAllowed(link);
}

Platform::Task<> SettingsScreen::Init() {
    co_await Base::Init();
    const CoreDefaultsConfig none;
    const CoreDefaultsConfig& defaults = coreDefaultsConfig_ ? *coreDefaultsConfig_ : none;
    if (Platform::TextLabel* label = mailText.Get()) label->SetText(defaults.SupportMail);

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
        if (toggle != nullptr) toggle->Init(value);
    }
    if (CloudSaveContainer* block = cloudSave.Get()) block->Init();
    SetShown(enhancedQualityContainer, UsesUniversalRenderPipeline());
    // A link the opener would refuse is no row to offer.
    SetShown(discordContainer, IsOpenableLink(defaults.DiscordLink));
    SetShown(vkContainer, IsOpenableLink(defaults.VKSupportLink));

    std::weak_ptr<UI::BaseScreen> weak = Weak();
    languageChanges_.Dispose();
    if (localizationManager_) {
        languageChanges_ =
            localizationManager_->OnChangeLanguage().Subscribe([weak](const std::string&) {
                if (std::shared_ptr<UI::BaseScreen> screen = weak.lock()) {
                    static_cast<SettingsScreen&>(*screen).UpdateLocalization();
                }
            });
    }
    SetShown(languageContainer, true);
    SetShown(gameCenterContainer, false);
    SetShown(cloudSaveSpaceImageContainer, false);
    // The bonus-code entry waits for the player backend's version check, which the online
    // services bring.
    SetShown(promoCodesContainer, false);
    SetShown(profileContainer, true);
    SetShown(profileSpaceImageContainer, true);
    SetShown(twGamesContainer, true);
    if (UI::BaseContainer* block = twGames_.Get()) block->Init();
}

void SettingsScreen::OnBeforeShow() {
    Base::OnBeforeShow();
    UpdateLocalization();
    UpdatePlayerProfile();
    if (UI::BaseContainer* block = twGames_.Get()) block->OnShow();
}

void SettingsScreen::OnAfterShow() {
    Base::OnAfterShow();
    std::weak_ptr<UI::BaseScreen> weak = Weak();
    const auto on = [weak](void (SettingsScreen::*handler)()) {
        return [weak, handler] {
            if (std::shared_ptr<UI::BaseScreen> screen = weak.lock()) {
                (static_cast<SettingsScreen&>(*screen).*handler)();
            }
        };
    };
    const std::shared_ptr<const SettingsScreenParam>& params = Params();
    SetShown(actionButtonContainer,
             params && params->IsActiveActionButton && params->IsActiveActionButton());
    if (params && params->ClickActionButton) {
        if (UI::UIButton* button = actionButton.Get()) {
            Disp().Add(button->OnClick().Subscribe(params->ClickActionButton));
        }
    }

    const auto bind = [this](ToggleButton* toggle,
                             Platform::ReactiveProperty<bool>& (Core::ISettingsManager::*get)()) {
        if (toggle == nullptr || !settingsManager_) return;
        Platform::ReactiveProperty<bool>& property = (settingsManager_.get()->*get)();
        Disp().Add(
            toggle->OnChange().Subscribe([&property](bool value) { property.SetValue(value); }));
        Disp().Add(property.Subscribe([toggle](bool) { toggle->UpdateViewState(true); }));
    };
    const auto click = [this](UI::UIButton* button, std::function<void()> handler) {
        if (button != nullptr) Disp().Add(button->OnClick().Subscribe(std::move(handler)));
    };
    bind(soundToggle.Get(), &Core::ISettingsManager::Sound);
    bind(musicToggle.Get(), &Core::ISettingsManager::Music);
    bind(vibrationToggle.Get(), &Core::ISettingsManager::Vibration);
    click(languageButton.Get(), on(&SettingsScreen::OnLanguageButtonCliked));
    bind(enhancedFpsToggle.Get(), &Core::ISettingsManager::EnhancedFPS);
    bind(enhancedQualityToggle.Get(), &Core::ISettingsManager::EnhancedQuality);

    const auto link = [weak](std::string CoreDefaultsConfig::*member) {
        return [weak, member] {
            std::shared_ptr<UI::BaseScreen> screen = weak.lock();
            if (!screen) return;
            auto& self = static_cast<SettingsScreen&>(*screen);
            if (self.coreDefaultsConfig_) self.OpenLink((*self.coreDefaultsConfig_).*member);
        };
    };
    click(vkButton.Get(), link(&CoreDefaultsConfig::VKSupportLink));
    click(discordButton.Get(), link(&CoreDefaultsConfig::DiscordLink));
    click(mailButton.Get(), on(&SettingsScreen::OnMailButtonClicked));
    click(gameCenterButton.Get(), on(&SettingsScreen::OnGameCenterButtonClicked));
    click(bonusCodeButton.Get(), on(&SettingsScreen::OnBonusCodeButtonClicked));
    click(profileEditButton.Get(), on(&SettingsScreen::OnProfileEditButtonClicked));
}

void SettingsScreen::OnBeforeHide() {
    Base::OnBeforeHide();
    if (UI::BaseContainer* block = twGames_.Get()) block->OnHide();
}

void SettingsScreen::UpdateLocalization() {
    if (!localizationManager_) return;
    if (Platform::TextLabel* label = versionText.Get();
        label != nullptr && !versionLocalizedKey.empty()) {
        const std::string format =
            localizationManager_->Get(versionLocalizedKey).value_or(versionLocalizedKey);
        const std::string version = device_ ? device_->Facts().AppVersion : std::string();
        const std::string bundle = native_ ? native_->GetBundleVersion() : std::string();
        label->SetText(Common::TextFormat::TryFormat(format, version, bundle).value_or(format));
    }
    if (Platform::TextLabel* label = languageText.Get()) {
        const std::string term =
            LanguageItem::LanguageTerm(localizationManager_->CurrentLanguageCode());
        label->SetText(localizationManager_->Get(term).value_or(term));
    }
}

void SettingsScreen::UpdatePlayerProfile() {
    const std::shared_ptr<const Core::ILocalPlayerInfo> player =
        gameServerManager_ ? gameServerManager_->LocalPlayer() : nullptr;
    SetShown(profileContainer, player != nullptr);
    SetShown(profileSpaceImageContainer, player != nullptr);
    if (!player) return;
    if (Platform::TextLabel* label = nickNameText.Get()) {
        label->SetText(player->Nick().empty() ? "Player" : player->Nick());
    }
    if (Platform::TextLabel* label = playerIdText.Get()) {
        std::string id = "#";
        id += player->PlayerId();
        label->SetText(std::move(id));
    }
}

std::string SettingsScreen::PlayerId() const {
    const std::shared_ptr<const Core::ILocalPlayerInfo> player =
        gameServerManager_ ? gameServerManager_->LocalPlayer() : nullptr;
    return player ? player->PlayerId() : std::string();
}

void SettingsScreen::OnMailButtonClicked() {
    if (!email_ || !coreDefaultsConfig_) return;
    email_->SendMailByUrl(PlayerId(), coreDefaultsConfig_->SupportMail,
                          coreDefaultsConfig_->SupportMailSubject);
}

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

void SettingsScreen::OpenLink(const std::string& link) {
    if (link.empty()) return;
    if (!IsOpenableLink(link)) {
        Platform::Log::Error(kTag + "Refused to open \"" + link +
                             "\": only http, https and mailto");
        return;
    }
    if (native_) native_->OpenUrl(link);
}

void SettingsScreen::OnDestroy() {
    languageChanges_.Dispose();
    Base::OnDestroy();
}

}  // namespace ZazeZode::Modules::Settings
