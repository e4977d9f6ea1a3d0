#pragma once
// An on/off control: a click while interactable flips it; its graphic (a check mark) is
// enabled exactly while it is on. OnValueChanged fires with the new value on every change,
// by click or by SetIsOn; SetIsOnWithoutNotify changes it silently. No toggle groups.

#include "platform/canvas/controls/Selectable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Platform {

class Toggle : public Selectable, public IPointerClickHandler {
    BUNKER_TYPE("Platform", Toggle, "Platform")

public:
    void VisitFields(FieldVisitor& fields) override {
        Selectable::VisitFields(fields);
        fields("isOn", isOn_)("graphic", graphic_);
    }

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Observable<bool> OnValueChanged() const { return onValueChanged_.AsObservable(); }

    Graphic* CheckGraphic() const { return graphic_.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;

private:
    void ShowGraphic();

    bool isOn_ = false;
    ComponentRef<Graphic> graphic_;
    Subject<bool> onValueChanged_;
};

}  // namespace Platform
