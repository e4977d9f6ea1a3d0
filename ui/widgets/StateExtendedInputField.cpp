#include "ui/widgets/StateExtendedInputField.h"

#include "platform/canvas/CanvasImage.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace ZazeZode::UI {

void StateExtendedInputField::VisitFields(Platform::FieldVisitor& fields) {
    InputField::VisitFields(fields);
    fields("emptyFieldBgSprite", emptyFieldBgSprite)("filledFieldBgSprite", filledFieldBgSprite);
    fields("errorFieldBgSprite", errorFieldBgSprite)("activeFieldBgSprite", activeFieldBgSprite);
    fields("emptyFieldColor", emptyFieldColor)("filledFieldColor", filledFieldColor);
    fields("errorFieldColor", errorFieldColor)("activeFieldColor", activeFieldColor);
    fields("emptyHintTextColor", emptyHintTextColor)("filledHintTextColor", filledHintTextColor);
    fields("errorHintTextColor", errorHintTextColor)("activeHintTextColor", activeHintTextColor);
    fields("isOnError", isOnError_);
}

void StateExtendedInputField::Inject(Platform::IObjectResolver& resolver) {
    InputField::Inject(resolver);
    events_ = resolver.ResolveOptional<Platform::EventSystem>();
}

void StateExtendedInputField::ActivateInputField() {
    if (std::shared_ptr<Platform::EventSystem> events = events_.lock()) {
        events->SetSelectedNode(&GetNode());
    }
}

void StateExtendedInputField::DeactivateInputField() {
    std::shared_ptr<Platform::EventSystem> events = events_.lock();
    if (events && events->CurrentSelected() == &GetNode()) events->SetSelectedNode(nullptr);
}

void StateExtendedInputField::SetIsOnError(bool value) {
    if (isOnError_ == value) return;
    isOnError_ = value;
    UpdateVisualStateSprites();
}

void StateExtendedInputField::Start() {
    InputField::Start();
    UpdateVisualStateSprites();
}

void StateExtendedInputField::DoStateTransition(Platform::SelectionState state, bool instant) {
    InputField::DoStateTransition(state, instant);
    UpdateVisualStateSprites();
}

void StateExtendedInputField::UpdateVisualStateSprites() {
    State state = State::Empty;
    if (isOnError_) {
        state = State::Error;
    } else if (IsFocused()) {
        state = State::Active;
    } else if (!Text().empty()) {
        state = State::Filled;
    }
    if (state == currentState_) return;
    currentState_ = state;

    auto* background = dynamic_cast<Platform::CanvasImage*>(TargetGraphic());
    if (background == nullptr) return;
    struct Look {
        const Platform::AssetReference* sprite;
        Platform::ColorF background;
        Platform::ColorF hint;
    };
    const Look look =
        state == State::Error    ? Look{&errorFieldBgSprite, errorFieldColor, errorHintTextColor}
        : state == State::Active ? Look{&activeFieldBgSprite, activeFieldColor, activeHintTextColor}
        : state == State::Filled ? Look{&filledFieldBgSprite, filledFieldColor, filledHintTextColor}
                                 : Look{&emptyFieldBgSprite, emptyFieldColor, emptyHintTextColor};
    background->SetColor(look.background);
    if (Platform::Graphic* hint = Placeholder()) hint->SetColor(look.hint);
    background->SetSpriteReference(*look.sprite);
}

}  // namespace ZazeZode::UI
