#pragma once

#include <memory>
#include <string>

#include "core/contracts/localization/ILocalizationManager.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::UI {

// The term of a label on a view template: the label beside it shows the term's text in the
// current language, from the moment the view is injected and again at every change of
// language. Without a translation (or a localisation service) the label keeps its text.
class LocalizedLabel : public Platform::Component {
    BUNKER_TYPE("ZazeZode.UI", LocalizedLabel, "ZazeZode.UI")

public:
    std::string term;
    // Upper-cases the translation, for headings and buttons.
    bool upperCase = false;

    void VisitFields(Platform::FieldVisitor& fields) override {
        fields("term", term)("upperCase", upperCase);
    }
    void Inject(Platform::IObjectResolver& resolver) override;

    void SetTerm(std::string value);
    void Localize();

protected:
    void Awake() override { Localize(); }
    void OnDestroy() override { languageChanges_.Dispose(); }

private:
    std::shared_ptr<Core::ILocalizationManager> localization_;
    Platform::Disposable languageChanges_;
};

}  // namespace ZazeZode::UI
