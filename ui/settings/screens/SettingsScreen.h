#pragma once

#include <memory>
#include <string>

#include "common/device/EmailUtils.h"
#include "common/device/NativeUtils.h"
#include "core/contracts/gameserver/IGameServerManager.h"
#include "core/contracts/kaldo/IKALDOManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "core/contracts/settings/ISettingsManager.h"
#include "core/modules/BaseTWGamesModuleConfig.h"
#include "platform/assets/AssetHandle.h"
#include "platform/assets/AssetManager.h"
#include "platform/canvas/TextLabel.h"
#include "platform/device/IDeviceInfo.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseContainer.h"
#include "ui/screens/DragRightMoveScreenOf.h"
#include "ui/settings/CoreDefaultsConfig.h"
#include "ui/settings/screens/CloudSaveContainer.h"
#include "ui/settings/screens/SettingsScreenParam.h"
#include "ui/settings/screens/ToggleButton.h"
#include "ui/widgets/UIButton.h"

namespace ZazeZode::Modules::Settings {

// The settings screen, sliding in from the right: the player's profile line, the switches
// of the settings module, the current language (opening the language screen), the support
// links, the bonus-code entry, the promotion block of the online services and the version.
// Links open only through the device's URL opener, and only with the schemes it allows.
class SettingsScreen final : public UI::DragRightMoveScreenOf<SettingsScreenParam> {
    BUNKER_TYPE("ZazeZode.Modules.Settings", SettingsScreen, "ZazeZode.Modules")

    using Base = UI::DragRightMoveScreenOf<SettingsScreenParam>;

public:
    Platform::ComponentRef<Platform::TextLabel> nickNameText;
    Platform::ComponentRef<Platform::TextLabel> playerIdText;
    Platform::ComponentRef<UI::UIButton> profileEditButton;
    Platform::NodeRef profileContainer;
    Platform::NodeRef profileSpaceImageContainer;
    Platform::ComponentRef<UI::UIButton> actionButton;
    Platform::NodeRef actionButtonContainer;
    Platform::ComponentRef<ToggleButton> soundToggle;
    Platform::ComponentRef<ToggleButton> musicToggle;
    Platform::ComponentRef<ToggleButton> vibrationToggle;
    Platform::ComponentRef<UI::UIButton> languageButton;
    Platform::ComponentRef<Platform::TextLabel> languageText;
    Platform::NodeRef languageContainer;
    Platform::ComponentRef<ToggleButton> enhancedFpsToggle;
    Platform::ComponentRef<ToggleButton> enhancedQualityToggle;
    Platform::NodeRef enhancedQualityContainer;
    Platform::ComponentRef<CloudSaveContainer> cloudSave;
    Platform::NodeRef cloudSaveSpaceImageContainer;
    Platform::ComponentRef<Platform::TextLabel> mailText;
    Platform::NodeRef vkContainer;
    Platform::ComponentRef<UI::UIButton> vkButton;
    Platform::NodeRef discordContainer;
    Platform::ComponentRef<UI::UIButton> discordButton;
    Platform::ComponentRef<UI::UIButton> mailButton;
    Platform::NodeRef gameCenterContainer;
    Platform::ComponentRef<UI::UIButton> gameCenterButton;
    Platform::NodeRef promoCodesContainer;
    Platform::ComponentRef<UI::UIButton> bonusCodeButton;
    Platform::NodeRef twGamesContainer;
    Platform::ComponentRef<Platform::TextLabel> versionText;
    std::string versionLocalizedKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;

    void UpdateLocalization();
    void UpdatePlayerProfile();
    void OnMailButtonClicked();
    void OnLanguageButtonCliked();
    void OnBonusCodeButtonClicked();
    void OnGameCenterButtonClicked() {}
    void OnProfileEditButtonClicked();
    void OnVkButtonClicked();
    void OnDiscordButtonClicked();
    // Opens the link on the device; an empty link, or one whose scheme the URL opener does
    // not allow, opens nothing.
    void OpenLink(const std::string& link);

    // Whether a link may be shown and opened: not empty, and of a scheme the opener allows.
    static bool IsOpenableLink(const std::string& link);

    // The promotion block made from the module's template; none without one.
    UI::BaseContainer* GamesBlock() const { return twGames_.Get(); }
    // The bonus-code entry is offered: the version check answered with "show_rating".
    bool OffersBonusCodes() const;

protected:
    void OnDestroy() override;

private:
    std::string PlayerId() const;
    // Makes the promotion block under twGamesContainer once, injected from the container.
    Platform::Task<> CreateGamesBlock();
    // The screen for its subscriptions, null once it is gone.
    std::weak_ptr<UI::BaseScreen> Weak() { return SharedScreen(); }

    std::shared_ptr<Core::ISettingsManager> settingsManager_;
    std::shared_ptr<Core::ILocalizationManager> localizationManager_;
    std::shared_ptr<Core::IGameServerManager> gameServerManager_;
    std::shared_ptr<Core::IKALDOManager> kaldoManager_;
    std::shared_ptr<Core::BaseTWGamesModuleConfig> gamesModuleConfig_;
    std::shared_ptr<Platform::AssetManager> assets_;
    std::weak_ptr<Platform::IObjectResolver> resolver_;
    std::shared_ptr<CoreDefaultsConfig> coreDefaultsConfig_;
    std::shared_ptr<Common::NativeUtils> native_;
    std::shared_ptr<Common::EmailUtils> email_;
    std::shared_ptr<Platform::IDeviceInfo> device_;
    // The promotion block of the online services, made once, and the load of its template,
    // held while the block lives.
    Platform::ComponentRef<UI::BaseContainer> twGames_;
    Platform::AssetHandle<Platform::Prefab> gamesTemplate_;
    Platform::Disposable languageChanges_;
};

}  // namespace ZazeZode::Modules::Settings
