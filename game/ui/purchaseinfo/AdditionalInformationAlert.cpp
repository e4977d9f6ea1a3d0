/*
 * Fills the alert's texts before it shows, attaches its clicks once it is shown, then serves them:
 * links go out through the native utilities, and a restore runs as a coroutine that drives the
 * button's state and reports a failure on the notification screen. Inject has to come first, since
 * the services it resolves are used by the later steps. Each service is optional: without
 * localisation the raw keys are shown, and without the others the matching press does nothing.
 */
#include "game/ui/purchaseinfo/AdditionalInformationAlert.h"

#include <vector>

#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "ui/screens/CoreScreenKeys.h"
#include "ui/screens/NotificationScreenParams.h"

namespace Tarnwell::Game::UI {

using ZazeZode::Core::TermModification;
using ZazeZode::UI::UIButtonLoading;

namespace {

void SetText(const Platform::ComponentRef<Platform::TextLabel>& label, const std::string& text) {
    if (Platform::TextLabel* shown = label.Get()) shown->SetText(text);
}

}  // namespace

void AdditionalInformationAlert::VisitFields(Platform::FieldVisitor& fields) {
    BottomMoveScreenOf::VisitFields(fields);
    fields("iconImage", iconImage)("backgroundCloseButton", backgroundCloseButton);
    fields("termsButton", termsButton)("privacyButton", privacyButton);
    fields("restorePurchasesButton", restorePurchasesButton);
    fields("title", title)("description", description);
    fields("restorePurchasesButtonText", restorePurchasesButtonText);
    fields("termsButtonText", termsButtonText)("privacyButtonText", privacyButtonText);
    fields("transitionDuration", transitionDuration)("titleKey", titleKey);
    fields("gameDescriptionKey", gameDescriptionKey)("errorNotificationKey", errorNotificationKey);
    fields("termsButtonKey", termsButtonKey)("privacyButtonKey", privacyButtonKey);
    fields("restorePurchasesButtonKey", restorePurchasesButtonKey);
}

void AdditionalInformationAlert::Inject(Platform::IObjectResolver& resolver) {
    BottomMoveScreenOf::Inject(resolver);
    localization_ = resolver.ResolveOptional<ZazeZode::Core::ILocalizationManager>();
    purchasingManager_ =
        resolver.ResolveOptional<ZazeZode::Modules::Purchasing::IPurchasingManager>();
    config_ = resolver.ResolveOptional<ZazeZode::Modules::Purchasing::InAppPurchasingConfig>();
    native_ = resolver.ResolveOptional<ZazeZode::Common::NativeUtils>();
}

void AdditionalInformationAlert::OnAfterInstantiate(
    std::shared_ptr<const ZazeZode::UI::ScreenElement> element) {
    BottomMoveScreenOf::OnAfterInstantiate(std::move(element));
    // Switched off after the base has set the screen up, whatever state the prefab gave it. Its
    // label and click are still wired later, so it works as soon as something activates its node.
    if (UIButtonLoading* restore = restorePurchasesButton.Get()) {
        restore->GetNode().SetActive(false);
    }
}

// Falls back to the term itself, both without a localisation manager and when the manager has no
// text for it, so a gap shows as a visible key and not as an empty label.
std::string AdditionalInformationAlert::Translate(const std::string& term) const {
    if (!localization_) return term;
    return localization_->Get(term, TermModification::DontModify).value_or(term);
}

// Only a found translation is upper-cased; the fallback is the term exactly as it was passed.
std::string AdditionalInformationAlert::Upper(const std::string& term) const {
    if (!localization_) return term;
    return localization_->Get(term, TermModification::ToUpper).value_or(term);
}

void AdditionalInformationAlert::OnBeforeShow() {
    BottomMoveScreenOf::OnBeforeShow();
    const std::string nameKey = Params() ? Params()->ApplicationNameKey : std::string();
    std::string appName;
    // A name key from the parameters wins, even if it can only be shown untranslated. Otherwise
    // the name comes from the current language, and it stays empty when there is no localisation.
    if (!nameKey.empty()) {
        appName = Translate(nameKey);
    } else if (localization_) {
        appName = localization_->GetApplicationName(localization_->CurrentLanguageCode());
    }
    SetText(title, Upper(titleKey));
    // Starts as the key so that the label has something to show without localisation; otherwise
    // the application's name is passed as the argument of the translated text.
    std::string text = gameDescriptionKey;
    if (localization_) {
        text = localization_
                   ->Get(gameDescriptionKey, TermModification::DontModify, std::nullopt, {appName})
                   .value_or(gameDescriptionKey);
    }
    SetText(description, text);
    SetText(termsButtonText, Upper(termsButtonKey));
    SetText(privacyButtonText, Upper(privacyButtonKey));
    SetText(restorePurchasesButtonText, Upper(restorePurchasesButtonKey));
    if (Params() && Params()->GameIcon) {
        if (ZazeZode::UI::AddressableImage* icon = iconImage.Get()) {
            // The show does not wait for the icon; the texts are already set by then.
            Platform::Forget(icon->Init(Params()->GameIcon));
        }
    }
}

// Clicks are connected only here, so these handlers do not react to a press made while the alert
// is still moving in.
void AdditionalInformationAlert::OnAfterShow() {
    BottomMoveScreenOf::OnAfterShow();
    if (auto* button = backgroundCloseButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &AdditionalInformationAlert::OnBackgroundClicked);
    }
    if (auto* button = termsButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &AdditionalInformationAlert::OnTermsButtonClicked);
    }
    if (auto* button = privacyButton.Get()) {
        SubscribeWhileAlive(button->OnClick(), &AdditionalInformationAlert::OnPrivacyButtonClicked);
    }
    if (auto* button = restorePurchasesButton.Get()) {
        SubscribeWhileAlive(button->OnClick(),
                            &AdditionalInformationAlert::OnRestorePurchasesButtonClicked);
    }
}

void AdditionalInformationAlert::OnBackgroundClicked() {
    Platform::Forget(CloseCurrentScreen(false));
}

void AdditionalInformationAlert::Open(const std::string& url) {
    if (native_ && !url.empty()) native_->OpenUrl(url);
}

void AdditionalInformationAlert::OnTermsButtonClicked() {
    if (config_) Open(config_->TermsUrl);
}

void AdditionalInformationAlert::OnPrivacyButtonClicked() {
    if (config_) Open(config_->PrivacyUrl);
}

Platform::Task<> AdditionalInformationAlert::OnRestorePurchasesButtonClicked() {
    // One restore at a time; further presses wait for it to end.
    if (restoring_ || !purchasingManager_) co_return;
    UIButtonLoading* button = restorePurchasesButton.Get();
    if (button == nullptr) co_return;
    // Holds the screen for as long as the coroutine runs, because members are still read and
    // written after the awaits.
    auto keep = SharedScreen();
    // Set before the first suspension, so a second press that arrives during the restore already
    // sees it.
    restoring_ = true;
    button->SwitchState(UIButtonLoading::State::Loading);
    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> restore =
        purchasingManager_->RestorePurchases();
    const ZazeZode::Common::Utils::AsyncResult<> result = co_await std::move(restore);
    if (result.Success()) {
        button->SwitchState(UIButtonLoading::State::Success);
    } else {
        // The button gets no state of its own on failure: it stays in Loading until the switch to
        // Idle below. The notification is not awaited, so the delay starts right away.
        ShowErrorNotification(result);
    }
    Platform::Task<bool> wait = Platform::Delay(transitionDuration);
    co_await std::move(wait);
    // The screen may be destroyed during the delay, and the raw button pointer is then left alone.
    if (!IsDestroyed()) button->SwitchState(UIButtonLoading::State::Idle);
    // Cleared last, so presses are also ignored while the result is still showing on the button.
    restoring_ = false;
}

void AdditionalInformationAlert::ShowErrorNotification(
    const ZazeZode::Common::Utils::AsyncResult<>& result) {
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = GetScreenSystem();
    if (result.Success() || !screens) return;
    // The message goes in last, so braces inside it are never taken for a placeholder. Code 7 with
    // the message "offline" gives "error code: 7; error message: offline".
    std::string text = ErrorDescriptionFormat;
    text.replace(text.find("{0}"), 3, std::to_string(result.ErrorCodeOrDefault()));
    text.replace(text.find("{1}"), 3, result.ErrorMessage());
    Platform::Forget(screens->ShowScreen(
        ZazeZode::UI::CoreScreenKeys::NotificationOrder::NotificationScreen, false,
        std::make_shared<ZazeZode::UI::NotificationScreenParams>(Translate(errorNotificationKey),
                                                                 std::move(text))));
}

}  // namespace Tarnwell::Game::UI
