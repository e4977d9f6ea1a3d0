#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/NodeRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/screens/BaseContainer.h"
#include "ui/settings/screens/LanguageItem.h"

namespace ZazeZode::Modules::Settings {

// The language list: one row per offered language, made from the row template under
// rootItems and kept between shows; a press on a row is passed on with its code.
class LanguagesContainer : public UI::BaseContainer {
    BUNKER_TYPE("ZazeZode.Modules.Settings", LanguagesContainer, "ZazeZode.Modules")

public:
    using Click = std::pair<std::string, LanguageItem*>;

    Platform::ComponentRef<LanguageItem> itemTemplate;
    Platform::NodeRef rootItems;

    void VisitFields(Platform::FieldVisitor& fields) override {
        fields("itemTemplate", itemTemplate)("rootItems", rootItems);
    }
    void Inject(Platform::IObjectResolver& resolver) override { resolver_ = &resolver; }

    void Init() override;
    void OnShow() override;
    void OnHide() override;

    // With a list: rows for its codes (new ones at the end, in list order), none for others.
    // Always: the rows' presses are passed on again.
    void UpdateItems(const std::optional<std::vector<std::string>>& codes);
    void SetInfo(const std::optional<std::vector<std::string>>& codes) { UpdateItems(codes); }

    // In the order the rows were made.
    const std::vector<Click>& ActiveItems() const { return activeItems_; }
    Platform::Observable<Click> OnClick() const { return onClick_.AsObservable(); }

protected:
    void OnDestroy() override { disposable_.Dispose(); }

private:
    Platform::IObjectResolver* resolver_ = nullptr;
    std::vector<Click> activeItems_;
    Platform::Subject<Click> onClick_;
    Platform::CompositeDisposable disposable_;
};

}  // namespace ZazeZode::Modules::Settings
