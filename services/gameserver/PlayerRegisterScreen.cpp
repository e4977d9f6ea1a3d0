/*
 * Runs the sheet where a player enters a nick, then picks an icon and a country, and sends them to
 * the game backend. OnBeforeShow resets every part and OnAfterShow attaches the handlers. While
 * typing, LengthCheck keeps the counter current; when editing ends, NickCheck sets the buttons and
 * unfolds the pickers for a long enough nick. Apply writes the choices to the shared local player,
 * sends them and closes the screen on success.
 */
#include "services/gameserver/PlayerRegisterScreen.h"

#include <fmt/format.h>

#include <utility>

#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "ui/widgets/KeyboardAvoidance.h"

namespace ZazeZode::Modules::GameServer {

void PlayerRegisterScreen::VisitFields(Platform::FieldVisitor& fields) {
    UI::BottomMoveScreen::VisitFields(fields);
    fields("keyboardWatcher", keyboardWatcher)("applyButton", applyButton);
    fields("errorButton", errorButton)("nickField", nickField)("errorView", errorView);
    fields("iconSelector", iconSelector)("countrySelector", countrySelector);
    fields("otherSettingsGroup", otherSettingsGroup)("profilePickContainer", profilePickContainer);
    fields("settingsRoot", settingsRoot)("activateButtonContainer", activateButtonContainer);
    fields("activateButtonGroup", activateButtonGroup)("keyboardOffset", keyboardOffset);
    fields("activateButtonFadeStep", activateButtonFadeStep)("transitionStep", transitionStep);
    fields("nickOffset", nickOffset)("fullSettingsOffset", fullSettingsOffset);
}

// Each of these services may be absent, and the code below copes with null: no server makes Apply
// return at once, no localization shows the raw term, and no view config leaves its picker with an
// empty list.
void PlayerRegisterScreen::Inject(Platform::IObjectResolver& resolver) {
    UI::BottomMoveScreen::Inject(resolver);
    localization_ = resolver.ResolveOptional<Core::ILocalizationManager>();
    gameServer_ = resolver.ResolveOptional<Core::IGameServerManager>();
    countriesConfig_ = resolver.ResolveOptional<Settings::ICountriesViewConfig>();
    iconsConfig_ = resolver.ResolveOptional<Settings::IPlayerIconsViewConfig>();
}

// Collects the country codes once; OnBeforeShow hands the same list to the country picker on each
// show.
Platform::Task<> PlayerRegisterScreen::Init() {
    countries_.clear();
    if (countriesConfig_) {
        for (const Settings::ILanguageFlagViewData* data : countriesConfig_->Datas()) {
            countries_.push_back(data->Code());
        }
    }
    if (CountrySelectorContainer* selector = countrySelector.Get()) selector->Init();
    if (IconSelectorContainer* selector = iconSelector.Get()) selector->Init();
    SetPickers(false, true);
    co_return;
}

void PlayerRegisterScreen::OnBeforeShow() {
    UI::BottomMoveScreen::OnBeforeShow();
    // Null until the backend has created the player; the pickers then start with no saved icon and
    // an empty country. The local pointer also keeps the player alive while SetInfo reads its
    // icon.
    std::shared_ptr<Core::ILocalPlayerInfo> player =
        gameServer_ ? gameServer_->LocalPlayer() : nullptr;
    if (IconSelectorContainer* selector = iconSelector.Get()) {
        selector->OnShow();
        // The list is supplied on each show because the icon picker empties its own in OnHide.
        std::vector<Settings::PlayerIconViewItem> icons =
            iconsConfig_ ? iconsConfig_->PredefinedIcons()
                         : std::vector<Settings::PlayerIconViewItem>{};
        selector->SetInfo(std::move(icons), player ? &player->Icon() : nullptr);
    }
    if (CountrySelectorContainer* selector = countrySelector.Get()) {
        selector->OnShow();
        selector->SetInfo(countries_, player ? player->Country() : std::string());
    }
    SetPickers(false, true);
    if (UI::StateExtendedInputField* field = nickField.Get()) {
        field->SetInteractable(true);
        field->SetText({});
    }
    if (UI::UIButtonLoading* button = applyButton.Get()) {
        button->SwitchState(UI::UIButtonLoading::State::Idle);
    }
    const float ratio = keyboardWatcher ? keyboardWatcher->HeightRatio() : 0.0F;
    OnMoveRootSettingsContainer(ratio, true);
    // Both checks are run by hand with empty text so that the counter and the buttons match the
    // field just cleared.
    LengthCheck({});
    SetButtons({});
}

void PlayerRegisterScreen::OnAfterShow() {
    UI::BottomMoveScreen::OnAfterShow();
    if (UI::KeyboardUtility* keyboard = keyboardWatcher.Get()) {
        SubscribeWhileAlive(keyboard->OnKeyboardHeightRatioChanged(),
                            &PlayerRegisterScreen::OnKeyboardHeightChanged);
    }
    if (UI::StateExtendedInputField* field = nickField.Get()) {
        field->ActivateInputField();
        SubscribeWhileAlive(field->OnValueChanged(), &PlayerRegisterScreen::LengthCheck);
        SubscribeWhileAlive(field->OnEndEdit(), &PlayerRegisterScreen::NickCheck);
    }
    if (UI::UIButtonLoading* button = applyButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &PlayerRegisterScreen::Apply);
    }
}

// Gives the keyboard event a handler with one parameter; a pointer to OnMoveRootSettingsContainer
// could not carry its default for atOnce.
void PlayerRegisterScreen::OnKeyboardHeightChanged(float ratio) {
    OnMoveRootSettingsContainer(ratio);
}

void PlayerRegisterScreen::OnBeforeHide() {
    UI::BottomMoveScreen::OnBeforeHide();
    if (UI::StateExtendedInputField* field = nickField.Get()) field->DeactivateInputField();
    if (IconSelectorContainer* selector = iconSelector.Get()) selector->OnHide();
    if (CountrySelectorContainer* selector = countrySelector.Get()) selector->OnHide();
}

// Adds the button's entrance to the sheet's own animation. The button starts one height below its
// place, a height of 120 putting it at -120, waits one transitionStep and rises to 0 during the
// next. Only the sheet's tween is returned, so a caller that waits for it does not wait for the
// button.
std::shared_ptr<Platform::Tween> PlayerRegisterScreen::OnShowAnimation(bool moveToStartPosition) {
    std::shared_ptr<Platform::Tween> sheet =
        UI::BottomMoveScreen::OnShowAnimation(moveToStartPosition);
    Platform::RectTransform* container = activateButtonContainer.Get();
    if (container == nullptr) return sheet;
    container->SetAnchoredPosition({container->AnchoredPosition().x, -container->Size().y});
    if (Platform::TweenManager* tweens = Tweens()) {
        tweens->AnchorPosYTo(*container, 0.0F, transitionStep)
            ->SetEase(Platform::Ease::OutQuad)
            .SetDelay(transitionStep)
            .SetTimeKind(Platform::TimeKind::Unscaled);
    } else {
        // With no tween manager the button must be put in place here, or it would stay below the
        // edge.
        container->SetAnchoredPosition({container->AnchoredPosition().x, 0.0F});
    }
    return sheet;
}

// Counts UTF-8 code points, not bytes: continuation bytes have the top bits 10 and add nothing.
// "é" is the bytes C3 A9 and counts as 1. A combining mark is a code point of its own and counts
// separately.
int PlayerRegisterScreen::Length(const std::string& text) {
    int length = 0;
    for (const char c : text) length += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return length;
}

// Shows a "length/maximum" counter once the text gets close to the limit. If the maximum were 16
// and the alert margin 4, the counter would stay hidden up to 11 characters and read "12/16" at
// 12.
void PlayerRegisterScreen::LengthCheck(const std::string& text) {
    UI::ErrorInputView* error = errorView.Get();
    if (error == nullptr) return;
    const int length = Length(text);
    if (length < NicknameMaxLength - NicknameMaxLengthAlert) {
        error->SetIsError(false);
        return;
    }
    error->SetErrorMessage(fmt::format("{0}/{1}", length, NicknameMaxLength));
    error->SetIsError(true);
}

// Shows exactly one of the two buttons, given that both exist: the apply button when the length is
// within the limits, both ends included, otherwise the inactive one.
void PlayerRegisterScreen::SetButtons(const std::string& text) {
    const int length = Length(text);
    const bool valid = length >= NicknameMinLength && length <= NicknameMaxLength;
    if (UI::UIButtonLoading* button = applyButton.Get()) button->GetNode().SetActive(valid);
    if (Platform::Node* inactive = errorButton.Get()) inactive->SetActive(!valid);
}

// Returns a localization term, not text to display. Only the lower limit is tested here;
// SetButtons weighs the upper one.
std::optional<std::string> PlayerRegisterScreen::NickError(const std::string& text) {
    if (Length(text) < NicknameMinLength) return std::string(ErrorShortNickname);
    return std::nullopt;
}

// Runs when editing ends, not on each keystroke. A nick that is too short shows its error but does
// not fold the pickers, so once unfolded they stay open while the nick is corrected.
void PlayerRegisterScreen::NickCheck(const std::string& text) {
    const std::optional<std::string> term = NickError(text);
    SetButtons(text);
    UI::ErrorInputView* error = errorView.Get();
    if (!term) {
        if (error != nullptr) error->SetIsError(false);
        SetPickers(true, false);
        return;
    }
    if (error != nullptr) {
        // Falls back to the term itself when there is no localization or it has no entry.
        error->SetErrorMessage(localization_ ? localization_->Get(*term).value_or(*term) : *term);
        error->SetIsError(true);
    }
}

// Moves the profile block between its nick-only and full positions and shows or hides the pickers
// with it. Asking for it at once, or having no tween manager, sets the end values directly.
void PlayerRegisterScreen::SetPickers(bool unfold, bool atOnce) {
    pickersUnfolded_ = unfold;
    Platform::TweenManager* tweens = atOnce ? nullptr : Tweens();
    Platform::CanvasGroup* group = otherSettingsGroup.Get();
    Platform::RectTransform* container = profilePickContainer.Get();
    const float y = unfold ? fullSettingsOffset : nickOffset;
    if (tweens == nullptr) {
        if (group != nullptr) group->SetAlpha(unfold ? 1.0F : 0.0F);
        if (container != nullptr)
            container->SetAnchoredPosition({container->AnchoredPosition().x, y});
    } else {
        if (container != nullptr) {
            // Stops a move still under way, so that two tweens do not pull the same container to
            // different places.
            tweens->Kill(Platform::TweenTarget::Of(*container));
            std::shared_ptr<Platform::Tween> move =
                tweens->AnchorPosYTo(*container, y, transitionStep);
            move->SetEase(Platform::Ease::InOutQuad);
            // Folding runs in sequence, the move first and the fade after it, two steps in all;
            // unfolding moves and fades together.
            if (!unfold && group != nullptr) {
                // The manager runs the callback; the group may be gone by then.
                Platform::ComponentRef<Platform::CanvasGroup> folding = otherSettingsGroup;
                move->OnComplete([tweens, folding, step = transitionStep] {
                    if (Platform::CanvasGroup* fading = folding.Get()) {
                        tweens->FadeTo(*fading, 0.0F, step);
                    }
                });
            }
        }
        if (unfold && group != nullptr) tweens->FadeTo(*group, 1.0F, transitionStep);
        // Without a container there is no move whose end could start the fade, so the group is
        // hidden directly.
        if (!unfold && container == nullptr && group != nullptr) group->SetAlpha(0.0F);
    }
    // Input follows the new state immediately, not at the end of the animation: pickers that are
    // still fading out no longer take taps.
    if (group != nullptr) {
        group->SetInteractable(unfold);
        group->SetBlocksRaycasts(unfold);
    }
    if (unfold) {
        if (CountrySelectorContainer* selector = countrySelector.Get())
            selector->UpdateCountryName();
    }
}

Platform::Task<> PlayerRegisterScreen::Apply() {
    // applying_ turns away further clicks while a request is running.
    if (applying_ || !gameServer_) co_return;
    applying_ = true;
    // This copy keeps the server manager alive across the waits even if the screen goes away; the
    // weak pointer tells afterwards whether the screen is still there.
    std::shared_ptr<Core::IGameServerManager> server = gameServer_;
    std::weak_ptr<UI::BaseScreen> weak = SharedScreen();
    // The choices are written onto the local player, so one has to exist first. A new installation
    // therefore sends two updates: this one to obtain the player, the later one with the nick,
    // country and icon.
    if (!server->LocalPlayer()) {
        Platform::Task<Common::Utils::AsyncResult<>> creating = server->UpdatePlayerAsync();
        const Common::Utils::AsyncResult<> created = co_await std::move(creating);
        // The weak pointer must be tested first: once it has expired, calling Disposed or touching
        // a member would use a destroyed screen. The same test follows every wait below.
        if (weak.expired() || Disposed()) co_return;
        // Success alone is not enough, since the code below dereferences the player. The field and
        // the button have not been changed yet, so only the flag is reset.
        if (!created.Success() || !server->LocalPlayer()) {
            applying_ = false;
            co_return;
        }
    }
    UI::StateExtendedInputField* field = nickField.Get();
    // Locked so the text cannot be edited while it is being sent; a failed update unlocks it.
    if (field != nullptr) field->SetInteractable(false);
    std::shared_ptr<Core::ILocalPlayerInfo> player = server->LocalPlayer();
    // This is the shared player, changed before the answer is known. After a failure the values
    // stay on it until the next Apply writes over them.
    player->SetNick(field != nullptr ? field->Text() : std::string());
    if (CountrySelectorContainer* selector = countrySelector.Get()) {
        player->SetCountry(selector->GetSelectedCountry());
    }
    if (IconSelectorContainer* selector = iconSelector.Get()) {
        // The icon's id is its index in the offered list, and SetInfo reads it back the same way,
        // so reordering the predefined icons changes what a saved id shows.
        player->SetIcon(0, selector->SelectedIndex());
    }
    if (UI::UIButtonLoading* button = applyButton.Get()) {
        button->SwitchState(UI::UIButtonLoading::State::Loading);
    }
    Platform::Task<Common::Utils::AsyncResult<>> updating = server->UpdatePlayerAsync();
    const Common::Utils::AsyncResult<> updated = co_await std::move(updating);
    if (weak.expired() || Disposed()) co_return;
    applying_ = false;
    if (!updated.Success()) {
        if (UI::StateExtendedInputField* entry = nickField.Get()) entry->SetInteractable(true);
        if (UI::UIButtonLoading* button = applyButton.Get()) {
            button->SwitchState(UI::UIButtonLoading::State::Idle);
        }
        co_return;
    }
    if (UI::UIButtonLoading* button = applyButton.Get()) {
        button->SwitchState(UI::UIButtonLoading::State::Success);
    }
    // Leaves the success state visible for one step before the screen starts to close.
    Platform::Task<bool> waited = Platform::Delay(transitionStep);
    co_await std::move(waited);
    if (weak.expired() || Disposed()) co_return;
    Platform::Forget(CloseCurrentScreen(false));
}

void PlayerRegisterScreen::OnMoveRootSettingsContainer(float ratio, bool atOnce) {
    Platform::RectTransform* root = settingsRoot.Get();
    if (root == nullptr) return;
    // Passes on the keyboard's height ratio. OnBeforeShow asks for the position at once, while
    // changes during the show are left to animate with the two step times.
    UI::KeyboardAvoidance::Follow(
        Tweens(), *root, activateButtonContainer.Get(), activateButtonGroup.Get(), ratio,
        keyboardOffset, IsPortraitScreen(), {transitionStep, activateButtonFadeStep}, atOnce);
}

}  // namespace ZazeZode::Modules::GameServer
