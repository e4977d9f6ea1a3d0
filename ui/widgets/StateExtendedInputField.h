#pragma once

#include <memory>

#include "platform/assets/AssetReference.h"
#include "platform/canvas/controls/InputField.h"
#include "platform/canvas/events/EventSystem.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::UI {

// A text field that restyles its background image (the target graphic) and its hint in four
// looks: error over active (focused) over filled over empty. The look follows the control's
// state changes and the error flag; a text set by code shows at the next state change.
class StateExtendedInputField : public Platform::InputField {
    BUNKER_TYPE("ZazeZode.UI", StateExtendedInputField, "ZazeZode.UI")

public:
    enum class State { Undefined = -1, Empty = 0, Filled = 1, Error = 2, Active = 3 };

    Platform::AssetReference emptyFieldBgSprite;
    Platform::AssetReference filledFieldBgSprite;
    Platform::AssetReference errorFieldBgSprite;
    Platform::AssetReference activeFieldBgSprite;
    Platform::ColorF emptyFieldColor = Platform::ColorF::Clear();
    Platform::ColorF filledFieldColor = Platform::ColorF::White();
    Platform::ColorF errorFieldColor = Platform::ColorF::White();
    Platform::ColorF activeFieldColor = Platform::ColorF::White();
    Platform::ColorF emptyHintTextColor = Platform::ColorF::Clear();
    Platform::ColorF filledHintTextColor = Platform::ColorF::Clear();
    Platform::ColorF errorHintTextColor = Platform::ColorF::Clear();
    Platform::ColorF activeHintTextColor = Platform::ColorF::Clear();

    void VisitFields(Platform::FieldVisitor& fields) override;
    // Takes the event system, through which the field is focused.
    void Inject(Platform::IObjectResolver& resolver) override;

    // Takes the keyboard focus (the field is selected and takes typed input); without an
    // event system nothing happens.
    void ActivateInputField();
    // Gives the focus up when the field holds it.
    void DeactivateInputField();

    bool IsOnError() const { return isOnError_; }
    // Restyles only when the flag changes.
    void SetIsOnError(bool value);
    State CurrentState() const { return currentState_; }

    void UpdateVisualStateSprites();

protected:
    void Start() override;
    void DoStateTransition(Platform::SelectionState state, bool instant) override;

private:
    // Weak: the event system holds the scenes, which hold this field.
    std::weak_ptr<Platform::EventSystem> events_;
    bool isOnError_ = false;
    State currentState_ = State::Undefined;
};

}  // namespace ZazeZode::UI
