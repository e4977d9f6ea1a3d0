/*
 * Runs the bonus-code sheet from paste to redemption. Text from the clipboard or the keyboard ends
 * up in the input field; Apply validates it, locks the field and awaits the codes manager, then
 * either closes the sheet or goes through Fail, which unlocks everything again. Two members track
 * progress: loaderActive_ blocks a second request or a paste during the first, while state_ drives
 * colours and the button's look. Widgets and services may each be missing, so they are checked
 * before use.
 */
#include "services/codes/BonusCodeScreen.h"

#include <fmt/format.h>

#include <utility>

#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/log/Log.h"
#include "ui/screens/CoreOrderKeys.h"
#include "ui/screens/CoreScreenKeys.h"
#include "ui/screens/NotificationScreenParams.h"
#include "ui/widgets/KeyboardAvoidance.h"

namespace ZazeZode::Modules::KALDOCodes {

namespace {

const std::string Tag = Platform::LogTag("BonusCodeScreen");

// The cast is unchecked, so the pointer must be non-null and refer to a BonusCodeScreen.
BonusCodeScreen& Self(const std::shared_ptr<UI::BaseScreen>& screen) {
    return static_cast<BonusCodeScreen&>(*screen);
}

}  // namespace

// A new public field needs an entry here, or the visitor will not see it.
void BonusCodeScreen::VisitFields(Platform::FieldVisitor& fields) {
    UI::BottomMoveScreen::VisitFields(fields);
    fields("keyboardWatcher", keyboardWatcher)("couponFieldRoot", couponFieldRoot);
    fields("keyboardOffset", keyboardOffset)("activateButtonContainer", activateButtonContainer);
    fields("activateButtonGroup", activateButtonGroup)("applyButton", applyButton);
    fields("pasteButton", pasteButton)("pasteText", pasteText)("pasteUnderline", pasteUnderline);
    fields("bufferNormalColor", bufferNormalColor)("bufferLoadingColor", bufferLoadingColor);
    fields("textNormalColor", textNormalColor)("textLoadingColor", textLoadingColor);
    fields("inputField", inputField)("errorView", errorView);
    fields("transitionStep", transitionStep)("successViewDelay", successViewDelay);
    fields("activateButtonFadeStep", activateButtonFadeStep);
    fields("failedTitleKey", failedTitleKey)("failedDescriptionKey", failedDescriptionKey);
}

void BonusCodeScreen::Inject(Platform::IObjectResolver& resolver) {
    UI::BottomMoveScreen::Inject(resolver);
    // A missing service leaves a null pointer and the sheet still opens. Without a validator no
    // text is accepted, without a codes manager applying fails with -1, and without a clipboard a
    // paste yields empty text.
    codes_ = resolver.ResolveOptional<Core::ICodesManager>();
    validator_ = resolver.ResolveOptional<Core::ICodeValidator>();
    clipboard_ = resolver.ResolveOptional<Platform::IClipboard>();
    localization_ = resolver.ResolveOptional<Core::ILocalizationManager>();
}

std::string BonusCodeScreen::Text(const std::string& term, const std::string& parameter) const {
    const std::vector<std::string> parameters =
        parameter.empty() ? std::vector<std::string>{} : std::vector<std::string>{parameter};
    std::optional<std::string> text;
    if (localization_) {
        text =
            localization_->Get(term, Core::TermModification::DontModify, std::nullopt, parameters);
    }
    // Without a translation the term itself is shown, so a failure with code -1 reads
    // "BONUS_CODE_FAILED_DESCRIPTION -1".
    return text.value_or(parameter.empty() ? term : term + " " + parameter);
}

void BonusCodeScreen::OnBeforeShow() {
    UI::BottomMoveScreen::OnBeforeShow();
    SetState(State::Idle);
    // Start mode keeps the sheet from opening with an error just because the clipboard holds
    // something unrelated.
    Paste(true);
}

void BonusCodeScreen::OnAfterShow() {
    UI::BottomMoveScreen::OnAfterShow();
    if (UI::UIButton* button = pasteButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &BonusCodeScreen::OnPasteClick);
    }
    if (UI::KeyboardUtility* keyboard = keyboardWatcher.Get()) {
        SubscribeWhileAlive(keyboard->OnKeyboardHeightRatioChanged(),
                            &BonusCodeScreen::OnKeyboardHeightChanged);
    }
    if (UI::StateExtendedInputField* field = inputField.Get()) {
        field->ActivateInputField();
        SubscribeWhileAlive(field->OnValueChanged(), &BonusCodeScreen::OnTextChanged);
    }
    if (UI::UIButtonLoading* button = applyButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &BonusCodeScreen::Apply);
    }
}

void BonusCodeScreen::OnPasteClick() {
    // A paste during a request is dropped: an unusable text would call Fail, which unlocks the
    // field and clears loaderActive_ while the request is still running.
    if (!loaderActive_) Paste(false);
}

void BonusCodeScreen::OnKeyboardHeightChanged(float ratio) {
    OnKeyboardHeight(ratio);
}

void BonusCodeScreen::OnTextChanged() {
    // Editing the text takes back the error mark that Fail put on it.
    if (UI::ErrorInputView* error = errorView.Get()) error->SetIsError(false);
}

void BonusCodeScreen::OnBeforeHide() {
    UI::BottomMoveScreen::OnBeforeHide();
    if (UI::StateExtendedInputField* field = inputField.Get()) field->DeactivateInputField();
}

void BonusCodeScreen::Paste(bool startMode) {
    std::string text;
    if (clipboard_) {
        std::string error;
        if (std::optional<std::string> pasted = clipboard_->GetText(error)) {
            text = std::move(*pasted);
        } else {
            // A clipboard that cannot be read is logged and then treated like an empty one, so the
            // field is still overwritten.
            Platform::Log::Warning(Tag + error);
        }
    }
    UI::StateExtendedInputField* field = inputField.Get();
    // The text goes in before it is checked, so a paste rejected outside start mode stays visible
    // beside the error mark.
    if (field != nullptr) field->SetText(text);
    const bool usable =
        validator_ && validator_->ValidateCodeOrLink(text) != Core::DataValidationType::None;
    if (usable) return;
    if (startMode) {
        if (field != nullptr) field->SetText({});
    } else {
        Fail(-1);
    }
}

Platform::Task<> BonusCodeScreen::Apply() {
    // Ignores further presses while a request is under way, so one code is not sent twice in
    // parallel.
    if (loaderActive_) co_return;
    UI::StateExtendedInputField* field = inputField.Get();
    const std::string text = field != nullptr ? field->Text() : std::string();
    const Core::DataValidationType type =
        validator_ ? validator_->ValidateCodeOrLink(text) : Core::DataValidationType::None;
    // Nothing is sent in this case; -1 is the screen's own code, while a failed request reports
    // the code of its result.
    if (type == Core::DataValidationType::None || !codes_) {
        Fail(-1);
        co_return;
    }
    if (field != nullptr) field->SetInteractable(false);
    loaderActive_ = true;
    SetState(State::Loading);
    // Link can only come from a validator that exists, so it is used unchecked here. A link from
    // which no code can be parsed is sent as an empty code.
    const std::string code = type == Core::DataValidationType::Link
                                 ? validator_->ParseCodeFromLink(text).value_or(std::string())
                                 : text;
    // The screen may go away during the request, so it is held weakly. The local copy of the codes
    // manager keeps that object alive until the call completes.
    std::weak_ptr<UI::BaseScreen> weak = SharedScreen();
    std::shared_ptr<Core::ICodesManager> codes = codes_;
    Platform::Task<Common::Utils::AsyncResult<Core::CodeApplyData>> applying =
        codes->ApplyCode(code);
    const Common::Utils::AsyncResult<Core::CodeApplyData> result = co_await std::move(applying);
    std::shared_ptr<UI::BaseScreen> screen = weak.lock();
    // Checked before any member is touched, since the screen may be destroyed or disposed by now.
    // The result is then dropped without a notification.
    if (!screen || screen->Disposed()) co_return;
    if (!result.Success()) {
        Fail(result.ErrorCodeOrDefault());
        co_return;
    }
    if (UI::StateExtendedInputField* entry = inputField.Get()) entry->SetInteractable(true);
    // state_ stays Loading while the sheet closes, so the button does not flash back to idle;
    // OnBeforeShow resets it for the next opening.
    loaderActive_ = false;
    Platform::Forget(CloseCurrentScreen(false));
}

// Common end of a rejected paste, an invalid text and a failed request. It undoes whatever locking
// Apply did, and is harmless when nothing was locked.
void BonusCodeScreen::Fail(std::int64_t code) {
    if (UI::ErrorInputView* error = errorView.Get()) error->SetIsError(true);
    if (UI::StateExtendedInputField* field = inputField.Get()) field->SetInteractable(true);
    loaderActive_ = false;
    // Without a screen system the error mark is the only sign of the failure.
    if (std::shared_ptr<Core::IScreenSystem> screens = GetScreenSystem()) {
        auto params = std::make_shared<const UI::NotificationScreenParams>(
            Text(failedTitleKey), Text(failedDescriptionKey, std::to_string(code)));
        Platform::Forget(screens->ShowScreen(
            UI::CoreScreenKeys::NotificationOrder::NotificationScreen, false, params));
    }
    SetState(State::Idle);
}

void BonusCodeScreen::SetState(State state) {
    state_ = state;
    // Only Loading uses the dimmed colours; Idle and Success share the normal ones.
    const bool loading = state == State::Loading;
    if (Platform::TextLabel* label = pasteText.Get()) {
        label->SetColor(loading ? bufferLoadingColor : bufferNormalColor);
    }
    if (Platform::Graphic* underline = pasteUnderline.Get()) {
        underline->SetColor(loading ? bufferLoadingColor : bufferNormalColor);
    }
    if (UI::StateExtendedInputField* field = inputField.Get()) {
        if (Platform::TextLabel* text = field->TextComponent()) {
            text->SetColor(loading ? textLoadingColor : textNormalColor);
        }
    }
    UI::UIButtonLoading* button = applyButton.Get();
    switch (state) {
        case State::Idle:
            if (button != nullptr) button->SwitchState(UI::UIButtonLoading::State::Idle);
            break;
        case State::Loading:
            if (button != nullptr) button->SwitchState(UI::UIButtonLoading::State::Loading);
            break;
        case State::Success:
            if (button != nullptr) button->SwitchState(UI::UIButtonLoading::State::Success);
            // Success is temporary: a delayed task returns the screen to Idle after
            // successViewDelay, 3 seconds by default.
            Platform::Forget(ReturnToIdle(SharedScreen(), successViewDelay));
            break;
    }
}

// Static and given a weak pointer, so that a pending delay neither keeps the screen alive nor
// touches a destroyed one.
Platform::Task<> BonusCodeScreen::ReturnToIdle(std::weak_ptr<UI::BaseScreen> weak, float delay) {
    Platform::Task<bool> waited = Platform::Delay(delay);
    co_await std::move(waited);
    std::shared_ptr<UI::BaseScreen> screen = weak.lock();
    // The state is checked again because it may have changed during the delay. If Loading began
    // one second into a three-second wait, it is left alone.
    if (screen && Self(screen).state_ == State::Success) Self(screen).SetState(State::Idle);
}

void BonusCodeScreen::OnKeyboardHeight(float ratio, bool atOnce) {
    Platform::RectTransform* root = couponFieldRoot.Get();
    // Only the coupon field's root is required; the button's container and group are passed on
    // even when null.
    if (root == nullptr) return;
    UI::KeyboardAvoidance::Follow(
        Tweens(), *root, activateButtonContainer.Get(), activateButtonGroup.Get(), ratio,
        keyboardOffset, IsPortraitScreen(), {transitionStep, activateButtonFadeStep}, atOnce);
}

}  // namespace ZazeZode::Modules::KALDOCodes
