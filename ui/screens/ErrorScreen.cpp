#include "ui/screens/ErrorScreen.h"

#include "platform/async/Forget.h"
#include "platform/engine/Node.h"

namespace ZazeZode::UI {

void ErrorScreen::VisitFields(Platform::FieldVisitor& fields) {
    BottomMoveScreenOf<ErrorScreenParam>::VisitFields(fields);
    fields.Required("headerText", headerText).Required("descriptionText", descriptionText);
    fields("acceptButtonText", acceptButtonText)("acceptButtonLabel", acceptButtonLabel);
    fields.Required("acceptButton", acceptButton);
    fields("titleKey", titleKey)("descriptionKey", descriptionKey);
    fields("acceptButtonKey", acceptButtonKey);
}

void ErrorScreen::Inject(Platform::IObjectResolver& resolver) {
    BottomMoveScreenOf<ErrorScreenParam>::Inject(resolver);
    localization_ = resolver.ResolveOptional<Core::ILocalizationManager>();
}

void ErrorScreen::OnAfterShow() {
    BottomMoveScreenOf<ErrorScreenParam>::OnAfterShow();
    if (Platform::Node* label = acceptButtonLabel.Get()) label->SetActive(true);
    if (UIButtonLoading* button = acceptButton.Get()) {
        button->SwitchState(UIButtonLoading::State::Idle);
        SubscribeWhileAlive(button->OnClick(), &ErrorScreen::OnAcceptButtonClick);
    }
    UpdateView();
}

std::string ErrorScreen::TextOr(const std::string& text, const std::string& term) const {
    if (!text.empty()) return text;
    if (!localization_) return term;
    return localization_->Get(term, Core::TermModification::DontModify).value_or(term);
}

void ErrorScreen::UpdateView() {
    const std::shared_ptr<const ErrorScreenParam>& params = Params();
    const ErrorScreenParam none;
    const ErrorScreenParam& record = params ? *params : none;
    if (Platform::TextLabel* label = headerText.Get()) {
        label->SetText(TextOr(record.Title, titleKey));
    }
    if (Platform::TextLabel* label = descriptionText.Get()) {
        label->SetText(TextOr(record.Description, descriptionKey));
    }
    if (Platform::TextLabel* label = acceptButtonText.Get()) {
        label->SetText(TextOr(record.AcceptButtonText, acceptButtonKey));
    }
}

void ErrorScreen::OnAcceptButtonClick() {
    // Kept alive across the handler, which may close or reopen screens.
    std::shared_ptr<const ErrorScreenParam> params = Params();
    if (params && params->ClickHandler) params->ClickHandler();
    Platform::Forget(CloseCurrentScreen(false));
}

}  // namespace ZazeZode::UI
