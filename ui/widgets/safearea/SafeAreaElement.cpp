#include "ui/widgets/safearea/SafeAreaElement.h"

#include <algorithm>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace ZazeZode::UI {

void SafeAreaElement::VisitFields(Platform::FieldVisitor& fields) {
    fields("scaleFactor", scaleFactor)("bottomSafeAreaFactor", bottomSafeAreaFactor);
}

void SafeAreaElement::Inject(Platform::IObjectResolver& resolver) {
    screenCalculator_ = resolver.ResolveOptional<Core::IScreenCalculator>();
    screen_ = resolver.ResolveOptional<Platform::DeviceScreen>();
    if (!isInject_) UpdateSafeArea();
    isInject_ = true;
}

Platform::Vector2 SafeAreaElement::ScreenSize() const {
    return screen_ ? screen_->Size() : Platform::Vector2{};
}

void SafeAreaElement::UpdateSafeArea() {
    const Platform::Vector2 size = ScreenSize();
    const Platform::Rect area = screen_ ? screen_->SafeArea() : Platform::Rect{};
    // Both sides keep clear of the deeper cut-out, so centred views stay centred.
    const float inset = std::max(area.x, size.x - (area.x + area.width));
    safeArea_ = Platform::Rect(inset, area.y, size.x - 2.0F * inset, area.height);
    const float scale = screenCalculator_ ? screenCalculator_->GetScale() : 1.0F;
    calcScaleFactor_ = scale * (scaleFactor == 0.0F ? 1.0F : scaleFactor);
    if (GetNode().GetRectTransform() != nullptr) UpdatePaddings();
}

float SafeAreaElement::TopOffset() const {
    return (ScreenSize().y - (safeArea_.height + safeArea_.y)) / calcScaleFactor_;
}

float SafeAreaElement::BottomOffset() const {
    return safeArea_.y / calcScaleFactor_ * bottomSafeAreaFactor;
}

float SafeAreaElement::LeftOffset() const {
    return safeArea_.x / calcScaleFactor_;
}

float SafeAreaElement::RightOffset() const {
    return (ScreenSize().x - (safeArea_.width + safeArea_.x)) / calcScaleFactor_;
}

}  // namespace ZazeZode::UI
