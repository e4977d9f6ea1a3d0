#include "platform/canvas/controls/Toggle.h"

namespace Platform {

void Toggle::SetIsOn(bool value) {
    if (isOn_ == value) return;
    SetIsOnWithoutNotify(value);
    onValueChanged_.OnNext(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowGraphic();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    graphic_ = ComponentRef<Graphic>(graphic);
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& /*data*/) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = graphic_.Get()) graphic->SetEnabled(isOn_);
}

}  // namespace Platform
