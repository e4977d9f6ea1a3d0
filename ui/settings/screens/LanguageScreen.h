#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/contracts/localization/ILocalizationManager.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"
#include "ui/screens/DragRightMoveScreenOf.h"
#include "ui/settings/screens/LanguagesContainer.h"
#include "ui/widgets/UIButton.h"

namespace ZazeZode::Modules::Settings {

// The language list, sliding in from the right: a first tap marks a language, a second tap
// on it switches the game to it; a tap elsewhere clears the mark.
class LanguageScreen final : public UI::DragRightMoveScreen {
    BUNKER_TYPE("ZazeZode.Modules.Settings", LanguageScreen, "ZazeZode.Modules")

public:
    Platform::ComponentRef<LanguagesContainer> container;
    Platform::ComponentRef<UI::UIButton> unselectAllButton;
    Platform::ComponentRef<Platform::TextLabel> languageText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> Init() override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnBeforeHide() override;

    void UpdateCurrentLanguageText();
    void OnClickItem(const std::string& code, LanguageItem* item);
    void OnClickUnselectAllButton();
    // The given row (by code) looks chosen, every other one not.
    void UpdateStateItems(const std::optional<std::string>& code);

    // The code of the marked row, when there is one.
    std::optional<std::string> PendingChoice() const;

private:
    struct Choice {
        std::string code;
        LanguageItem* item = nullptr;
    };

    std::shared_ptr<Core::ILocalizationManager> localizationManager_;
    std::optional<Choice> selectedItem_;
};

}  // namespace ZazeZode::Modules::Settings
