#pragma once

#include <memory>
#include <string>

#include "core/contracts/localization/ILocalizationManager.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::UI {

// Shows a localisation term in the text of its node while enabled, and again whenever the
// language changes; a term without a translation shows the term itself.
class TermText : public Platform::Component {
    BUNKER_TYPE("ZazeZode.UI", TermText, "ZazeZode.UI")

public:
    std::string term;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void SetTerm(std::string value);
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Core::ILocalizationManager> localization_;
    Platform::Disposable languageChanges_;
};

}  // namespace ZazeZode::UI
