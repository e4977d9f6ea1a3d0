#pragma once

#include <memory>
#include <string>

#include "core/contracts/localization/ILocalizationManager.h"
#include "platform/canvas/TextLabel.h"
#include "platform/canvas/controls/Button.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BottomMoveScreenOf.h"
#include "ui/screens/ErrorScreenParam.h"

namespace ZazeZode::UI {

// The error alert: a title, a description and one accept button, filled once it has slid
// in. A text left empty in the record shows the localised default of its term.
class ErrorScreen final : public BottomMoveScreenOf<ErrorScreenParam> {
    BUNKER_TYPE("ZazeZode.UI", ErrorScreen, "ZazeZode.UI")

public:
    Platform::ComponentRef<Platform::TextLabel> headerText;
    Platform::ComponentRef<Platform::TextLabel> descriptionText;
    Platform::ComponentRef<Platform::TextLabel> acceptButtonText;
    Platform::NodeRef acceptButtonLabel;
    Platform::ComponentRef<Platform::Button> acceptButton;
    std::string titleKey;
    std::string descriptionKey;
    std::string acceptButtonKey;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void OnAfterShow() override;
    void UpdateView();
    void OnAcceptButtonClick();

private:
    std::string TextOr(const std::string& text, const std::string& term) const;

    std::shared_ptr<Core::ILocalizationManager> localization_;
};

}  // namespace ZazeZode::UI
