#pragma once

#include <memory>
#include <string>

#include "core/contracts/localization/ILocalizationManager.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace ZazeZode::Modules::Settings {

// One row of the language list: the language's own name, a mark when it is the current
// language, and two looks for a pending choice (selectState shown while it is the row the
// player tapped first). Either of its buttons picks it.
class LanguageItem : public Platform::Component {
    BUNKER_TYPE("ZazeZode.Modules.Settings", LanguageItem, "ZazeZode.Modules")

public:
    static constexpr const char* LanguageKeyFormat = "LANGUAGE_{0}";
    // The term of a language's name: "LANGUAGE_" and the upper-cased code.
    static std::string LanguageTerm(const std::string& code);

    Platform::NodeRef selectMark;
    Platform::ComponentRef<UI::UIButton> clickButton;
    Platform::ComponentRef<UI::UIButton> selectButton;
    Platform::ComponentRef<Platform::CanvasGroup> selectState;
    Platform::ComponentRef<Platform::CanvasGroup> unselectState;
    Platform::ComponentRef<Platform::TextLabel> languageText;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void Init();
    void OnShow();
    void OnHide() { disposable_.Clear(); }
    void SetInfo(std::string code);
    void UpdateSelect();
    void UpdateText();
    void SetState(bool selected);

    const std::string& LanguageCode() const { return languageCode_; }
    // The row's code, at each press of either button.
    Platform::Observable<std::string> OnClick() const { return onClick_.AsObservable(); }

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<Core::ILocalizationManager> localizationManager_;
    Platform::CompositeDisposable disposable_;
    Platform::CompositeDisposable clicks_;
    Platform::Subject<std::string> onClick_;
    std::string languageCode_;
};

}  // namespace ZazeZode::Modules::Settings
