/*
 * Lets the player pick a language in two taps. Before each show the container builds a row per
 * active language code. After the show, row presses reach OnClickItem, which keeps the pending
 * choice in selectedItem_, and UpdateStateItems redraws the rows from it. The actual switch is
 * left to the localization manager, whose change event then refreshes the current-language label.
 * A missing manager, container, button or label is skipped.
 */
#include "ui/settings/screens/LanguageScreen.h"

#include <algorithm>
#include <vector>

#include "platform/di/IObjectResolver.h"

namespace ZazeZode::Modules::Settings {

void LanguageScreen::VisitFields(Platform::FieldVisitor& fields) {
    UI::DragRightMoveScreen::VisitFields(fields);
    fields("container", container)("unselectAllButton", unselectAllButton);
    fields("languageText", languageText);
}

void LanguageScreen::Inject(Platform::IObjectResolver& resolver) {
    UI::DragRightMoveScreen::Inject(resolver);
    localizationManager_ = resolver.ResolveOptional<Core::ILocalizationManager>();
}

Platform::Task<> LanguageScreen::Init() {
    co_await UI::DragRightMoveScreen::Init();
    if (LanguagesContainer* list = container.Get()) list->Init();
}

// The container's OnShow only wakes the rows it already has; the UpdateItems call after it adds
// and removes rows. Marks are cleared last, so that new rows start unmarked too.
void LanguageScreen::OnBeforeShow() {
    UI::DragRightMoveScreen::OnBeforeShow();
    if (LanguagesContainer* list = container.Get()) {
        list->OnShow();
        std::vector<std::string> codes;
        // Without a manager the list stays empty but is still passed on, which removes every row
        // rather than leaving old ones.
        if (localizationManager_) codes = localizationManager_->GetActiveLanguageCodeList();
        std::reverse(codes.begin(), codes.end());
        list->UpdateItems(codes);
    }
    UpdateStateItems(std::nullopt);
    UpdateCurrentLanguageText();
}

void LanguageScreen::OnAfterShow() {
    UI::DragRightMoveScreen::OnAfterShow();
    // The handlers hold the screen weakly, so a subscription does not keep it alive, and a late
    // event finds null and does nothing.
    std::weak_ptr<UI::BaseScreen> weak = SharedScreen();
    const auto self = [weak]() -> LanguageScreen* {
        std::shared_ptr<UI::BaseScreen> screen = weak.lock();
        return screen ? static_cast<LanguageScreen*>(screen.get()) : nullptr;
    };
    if (LanguagesContainer* list = container.Get()) {
        Disp().Add(list->OnClick().Subscribe([self](const LanguagesContainer::Click& click) {
            if (LanguageScreen* screen = self()) screen->OnClickItem(click.first, click.second);
        }));
    }
    if (UI::UIButton* button = unselectAllButton.Get()) {
        Disp().Add(button->OnClick().Subscribe([self] {
            if (LanguageScreen* screen = self()) screen->OnClickUnselectAllButton();
        }));
    }
    if (localizationManager_) {
        Disp().Add(localizationManager_->OnChangeLanguage().Subscribe([self](const std::string&) {
            if (LanguageScreen* screen = self()) screen->UpdateCurrentLanguageText();
        }));
    }
}

void LanguageScreen::OnBeforeHide() {
    UI::DragRightMoveScreen::OnBeforeHide();
    // Forgetting the choice here means the first tap after the next show marks a row again instead
    // of switching at once.
    selectedItem_.reset();
    if (LanguagesContainer* list = container.Get()) list->OnHide();
}

void LanguageScreen::UpdateCurrentLanguageText() {
    if (!localizationManager_) return;
    const std::string code = localizationManager_->CurrentLanguageCode();
    Platform::TextLabel* label = languageText.Get();
    // With no current code the label keeps its old text.
    if (code.empty() || label == nullptr) return;
    const std::string term = LanguageItem::LanguageTerm(code);
    label->SetText(localizationManager_->Get(term).value_or(term));
}

// Tapping "en" marks it, tapping "de" moves the mark, and tapping "de" again calls
// SetLanguage("de") and clears the mark. The code argument must not refer to selectedItem_->code,
// since the reset comes before its use.
void LanguageScreen::OnClickItem(const std::string& code, LanguageItem* item) {
    if (selectedItem_ && selectedItem_->code == code) {
        selectedItem_.reset();
        if (localizationManager_) localizationManager_->SetLanguage(code);
    } else {
        selectedItem_ = Choice{code, item};
    }
    UpdateStateItems(PendingChoice());
}

void LanguageScreen::OnClickUnselectAllButton() {
    selectedItem_.reset();
    UpdateStateItems(std::nullopt);
}

// An absent code matches no row, so every row is unmarked.
void LanguageScreen::UpdateStateItems(const std::optional<std::string>& code) {
    LanguagesContainer* list = container.Get();
    if (list == nullptr) return;
    for (const LanguagesContainer::Click& item : list->ActiveItems()) {
        item.second->SetState(code.has_value() && item.first == *code);
    }
}

std::optional<std::string> LanguageScreen::PendingChoice() const {
    if (!selectedItem_) return std::nullopt;
    return selectedItem_->code;
}

}  // namespace ZazeZode::Modules::Settings
