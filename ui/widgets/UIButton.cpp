#include "ui/widgets/UIButton.h"

namespace ZazeZode::UI {

UIButton::~UIButton() = default;

void UIButton::Start() {
    Platform::Button::Start();
    clickListener_ = AddListener([this] { OnClickCallback(); });
}

void UIButton::OnDestroy() {
    if (clickListener_) RemoveListener(*clickListener_);
    clickListener_.reset();
    onUp_.Dispose();
    onDown_.Dispose();
    onClick_.Dispose();
    Platform::Button::OnDestroy();
}

void UIButton::OnClickCallback() {
    if (Interactable()) onClick_.OnNext();
}

void UIButton::OnUpCallback() {
    if (Interactable()) onUp_.OnNext();
}

void UIButton::OnDownCallback() {
    if (Interactable()) onDown_.OnNext();
}

void UIButton::OnPointerDown(Platform::PointerEventData& data) {
    Platform::Button::OnPointerDown(data);
    if (IsStarted() && !IsDestroyed()) OnDownCallback();
}

void UIButton::OnPointerUp(Platform::PointerEventData& data) {
    Platform::Button::OnPointerUp(data);
    if (IsStarted() && !IsDestroyed()) OnUpCallback();
}

void UIButton::OnPointerClick(Platform::PointerEventData& data) {
    Platform::Button::OnPointerClick(data);
    clickPositionLast_ = Platform::Vector3{data.position.x, data.position.y, 0.0f};
}

}  // namespace ZazeZode::UI
