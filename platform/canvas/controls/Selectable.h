#pragma once
// The base of the controls a player presses: an own interactable flag, and an effective one
// that also needs every canvas group above to allow interaction; a state (normal, pressed,
// selected, disabled) reached through the pointer and selection events; and, with the colour
// tint transition, the state's colour laid over the target graphic. Tints change at once
// (no fade), and highlighted is never reached: touches have no hover.

#include <cstdint>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/controls/ColorBlock.h"
#include "platform/canvas/events/PointerHandlers.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/json/JsonEnum.h"

namespace Platform {

enum class SelectionState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

enum class SelectableTransition { None = 0, ColorTint = 1 };

template <>
struct JsonEnumNames<SelectableTransition> {
    static constexpr JsonEnumName<SelectableTransition> Values[] = {
        {SelectableTransition::None, "None"}, {SelectableTransition::ColorTint, "ColorTint"}};
};

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    void VisitFields(FieldVisitor& fields) override {
        fields("interactable", interactable_)("transition", transition_)("colors", colors_);
        fields("targetGraphic", targetGraphic_);
    }

    // The own flag.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool value);
    // The own flag, and every enabled canvas group above allows interaction.
    bool IsInteractable() const;

    SelectionState CurrentSelectionState() const { return state_; }
    bool IsPressed() const { return pointerDown_; }
    bool HasSelection() const { return hasSelection_; }

    SelectableTransition Transition() const { return transition_; }
    void SetTransition(SelectableTransition transition) { transition_ = transition; }
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
    void SetTargetGraphic(Graphic* graphic) { targetGraphic_ = ComponentRef<Graphic>(graphic); }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect(EventSystem& eventSystem) override;
    void OnDeselect(EventSystem& eventSystem) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(const FrameTime& time) override;

    // Applies the state's look; derived controls add their own after calling the base.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Recomputes the state and applies it when it changed (or when forced).
    void EvaluateAndTransition(bool force = false);

private:
    SelectionState ComputeState() const;

    bool interactable_ = true;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    ColorBlock colors_;
    ComponentRef<Graphic> targetGraphic_;

    SelectionState state_ = SelectionState::Normal;
    bool applied_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
    // What the canvas groups above allowed, as of these counts.
    mutable bool groupsAllow_ = true;
    mutable std::uint64_t groupsVersion_ = 0;
    mutable std::uint64_t groupsChanges_ = 0;
};

}  // namespace Platform
