/*
 * Declares the form in which a player edits nick, icon and country before they are sent. The
 * public references and floats hold the layout, the shared pointers hold the services, and two
 * private flags carry the screen's state from one call to the next. The nick checks take the text
 * as an argument; Length and NickError are static, so they depend on that text and on no screen
 * state.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/gameserver/IGameServerManager.h"
#include "core/contracts/localization/ILocalizationManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/NodeRef.h"
#include "platform/engine/RectTransform.h"
#include "platform/types/TypeName.h"
#include "services/gameserver/CountrySelectorContainer.h"
#include "services/gameserver/IconSelectorContainer.h"
#include "ui/screens/BottomMoveScreenOf.h"
#include "ui/settings/ICountriesViewConfig.h"
#include "ui/settings/IPlayerIconsViewConfig.h"
#include "ui/widgets/ErrorInputView.h"
#include "ui/widgets/KeyboardUtility.h"
#include "ui/widgets/StateExtendedInputField.h"
#include "ui/widgets/UIButtonLoading.h"

namespace ZazeZode::Modules::GameServer {

// The player's profile sheet: a nick of 3 to 15 characters, then an icon and a country,
// sent with a profile update. The pickers unfold once the nick passes; a long nick shows its
// length against the limit.
class PlayerRegisterScreen final : public UI::BottomMoveScreen {
    BUNKER_TYPE("ZazeZode.Modules.GameServer", PlayerRegisterScreen, "ZazeZode.Modules.GameServer")

public:
    // A localization term, not display text: NickError hands back terms of this kind.
    static constexpr const char* ErrorShortNickname = "CLANS_ERROR_SHORT_NICKNAME";
    // Both bounds are in characters, the unit Length returns, and not in bytes as
    // std::string::size() gives.
    static constexpr int NicknameMinLength = 3;
    static constexpr int NicknameMaxLength = 15;
    static constexpr int NicknameMaxLengthAlert = 2;

    Platform::ComponentRef<UI::KeyboardUtility> keyboardWatcher;
    Platform::ComponentRef<UI::UIButtonLoading> applyButton;
    Platform::NodeRef errorButton;
    Platform::ComponentRef<UI::StateExtendedInputField> nickField;
    Platform::ComponentRef<UI::ErrorInputView> errorView;
    Platform::ComponentRef<IconSelectorContainer> iconSelector;
    Platform::ComponentRef<CountrySelectorContainer> countrySelector;
    Platform::ComponentRef<Platform::CanvasGroup> otherSettingsGroup;
    Platform::ComponentRef<Platform::RectTransform> profilePickContainer;
    Platform::ComponentRef<Platform::RectTransform> settingsRoot;
    Platform::ComponentRef<Platform::RectTransform> activateButtonContainer;
    Platform::ComponentRef<Platform::CanvasGroup> activateButtonGroup;
    // Starting values of plain mutable fields, unlike the constants above: each screen object has
    // its own copy and can be given others.
    float keyboardOffset = 200.0F;
    float activateButtonFadeStep = 0.1F;
    float transitionStep = 0.2F;
    float nickOffset = 31.0F;
    float fullSettingsOffset = 90.0F;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;
    // A default argument is taken from the static type at the call, so this true applies only to
    // calls made through PlayerRegisterScreen itself.
    std::shared_ptr<Platform::Tween> OnShowAnimation(bool moveToStartPosition = true) override;

    // The nick's length in characters.
    static int Length(const std::string& text);
    // Returns nothing; a caller that needs the number itself uses Length.
    void LengthCheck(const std::string& text);
    void SetButtons(const std::string& text);
    // The term of what is wrong with the nick, or none.
    static std::optional<std::string> NickError(const std::string& text);
    void NickCheck(const std::string& text);
    void SetPickers(bool unfold, bool atOnce);
    Platform::Task<> Apply();

    virtual void OnMoveRootSettingsContainer(float ratio, bool atOnce = false);

    bool PickersUnfolded() const { return pickersUnfolded_; }

private:
    void OnKeyboardHeightChanged(float ratio);

    // Null when the screen is constructed, and shared once set, so the screen keeps its services
    // alive. Code that reads them has to run after Inject, which receives the resolver.
    std::shared_ptr<Core::ILocalizationManager> localization_;
    std::shared_ptr<Core::IGameServerManager> gameServer_;
    std::shared_ptr<Settings::ICountriesViewConfig> countriesConfig_;
    std::shared_ptr<Settings::IPlayerIconsViewConfig> iconsConfig_;
    std::vector<std::string> countries_;
    // Both flags start false, so a new screen counts as folded and idle.
    bool pickersUnfolded_ = false;
    bool applying_ = false;
};

}  // namespace ZazeZode::Modules::GameServer
