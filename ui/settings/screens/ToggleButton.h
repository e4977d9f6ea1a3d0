#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"
#include "ui/settings/screens/ToggleItem.h"
#include "ui/widgets/UIButton.h"

namespace ZazeZode::Modules::Settings {

// A settings row's switch: a click asks for the opposite of the current value (OnChange);
// whoever owns the value writes it and redraws the switch.
class ToggleButton : public Platform::Component {
    BUNKER_TYPE("ZazeZode.Modules.Settings", ToggleButton, "ZazeZode.Modules")

public:
    Platform::ComponentRef<ToggleItem> toggleItem;
    Platform::ComponentRef<UI::UIButton> button;

    void VisitFields(Platform::FieldVisitor& fields) override {
        fields("toggleItem", toggleItem)("button", button);
    }

    void Init(std::function<bool()> isActiveFunc);
    void UpdateViewState(bool animate);
    Platform::Observable<bool> OnChange() const { return onChange_.AsObservable(); }
    // The value it last drew or asked for.
    bool IsActive() const { return isActive_; }

protected:
    void OnDestroy() override { clicks_.Dispose(); }

private:
    std::function<bool()> isActiveFunc_;
    bool isActive_ = false;
    Platform::Subject<bool> onChange_;
    Platform::Disposable clicks_;
};

}  // namespace ZazeZode::Modules::Settings
