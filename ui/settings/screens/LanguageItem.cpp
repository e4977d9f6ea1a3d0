#include "ui/settings/screens/LanguageItem.h"

#include <cctype>
#include <optional>

#include "common/format/TextFormat.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace ZazeZode::Modules::Settings {

namespace {

void ShowGroup(Platform::CanvasGroup* group, bool shown) {
    if (group == nullptr) return;
    group->SetAlpha(shown ? 1.0F : 0.0F);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

}  // namespace

std::string LanguageItem::LanguageTerm(const std::string& code) {
    std::string upper = code;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return Common::TextFormat::Format(LanguageKeyFormat, upper);
}

void LanguageItem::VisitFields(Platform::FieldVisitor& fields) {
    fields("selectMark", selectMark)("clickButton", clickButton)("selectButton", selectButton);
    fields("selectState", selectState)("unselectState", unselectState);
    fields("languageText", languageText);
}

void LanguageItem::Inject(Platform::IObjectResolver& resolver) {
    localizationManager_ = resolver.ResolveOptional<Core::ILocalizationManager>();
}

void LanguageItem::Init() {
    clicks_.Clear();
    for (UI::UIButton* button : {clickButton.Get(), selectButton.Get()}) {
        if (button == nullptr) continue;
        clicks_.Add(button->OnClick().Subscribe([this] { onClick_.OnNext(languageCode_); }));
    }
}

void LanguageItem::OnShow() {
    disposable_.Clear();
    if (localizationManager_) {
        disposable_.Add(
            localizationManager_->OnChangeLanguage().Subscribe([this](const std::string&) {
                UpdateSelect();
                UpdateText();
            }));
    }
    UpdateSelect();
}

void LanguageItem::SetInfo(std::string code) {
    languageCode_ = std::move(code);
    UpdateSelect();
    UpdateText();
}

void LanguageItem::UpdateSelect() {
    if (languageCode_.empty() || !localizationManager_) return;
    if (Platform::Node* mark = selectMark.Get()) {
        mark->SetActive(languageCode_ == localizationManager_->CurrentLanguageCode());
    }
}

void LanguageItem::UpdateText() {
    if (languageCode_.empty() || !localizationManager_) return;
    Platform::TextLabel* label = languageText.Get();
    if (label == nullptr) return;
    const std::string term = LanguageTerm(languageCode_);
    label->SetText(localizationManager_->Get(term).value_or(term));
}

void LanguageItem::SetState(bool selected) {
    ShowGroup(selectState.Get(), selected);
    ShowGroup(unselectState.Get(), !selected);
}

void LanguageItem::OnDestroy() {
    disposable_.Dispose();
    clicks_.Dispose();
}

}  // namespace ZazeZode::Modules::Settings
