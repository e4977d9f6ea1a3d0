#include "platform/canvas/controls/Selectable.h"

#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/events/EventSystem.h"
#include "platform/engine/Node.h"
#include "platform/engine/TreeVersion.h"

namespace Platform {

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value) pointerDown_ = false;
    if (IsActiveAndEnabled()) EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    if (!interactable_) return false;
    // Asked every frame: the groups are walked again only when one of them or the tree changed.
    const std::uint64_t version = TreeVersion::Current();
    const std::uint64_t changes = CanvasGroup::InteractableChanges();
    if (groupsVersion_ != version || groupsChanges_ != changes) {
        groupsAllow_ = CanvasGroup::InteractableAt(GetNode());
        groupsVersion_ = version;
        groupsChanges_ = changes;
    }
    return groupsAllow_;
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = ComponentRef<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    hasSelection_ = false;
    if (Graphic* graphic = targetGraphic_.Get()) graphic->SetTint(ColorF::White());
    applied_ = false;
}

void Selectable::Update(const FrameTime& /*time*/) {
    // Canvas groups above can change without telling us.
    EvaluateAndTransition();
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    if (data.eventSystem != nullptr) data.eventSystem->SetSelectedNode(&GetNode());
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& /*data*/) {
    pointerDown_ = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(EventSystem& /*eventSystem*/) {
    hasSelection_ = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(EventSystem& /*eventSystem*/) {
    hasSelection_ = false;
    EvaluateAndTransition();
}

SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool force) {
    const SelectionState state = ComputeState();
    if (!force && applied_ && state == state_) return;
    state_ = state;
    applied_ = true;
    DoStateTransition(state, force);
}

void Selectable::DoStateTransition(SelectionState state, bool /*instant*/) {
    if (transition_ != SelectableTransition::ColorTint) return;
    Graphic* graphic = targetGraphic_.Get();
    if (graphic == nullptr) return;
    ColorF tint = colors_.normalColor;
    switch (state) {
        case SelectionState::Normal:
            break;
        case SelectionState::Highlighted:
            tint = colors_.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors_.pressedColor;
            break;
        case SelectionState::Selected:
            tint = colors_.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = colors_.disabledColor;
            break;
    }
    const float m = colors_.colorMultiplier;
    graphic->SetTint(ColorF{tint.r * m, tint.g * m, tint.b * m, tint.a * m});
}

}  // namespace Platform
