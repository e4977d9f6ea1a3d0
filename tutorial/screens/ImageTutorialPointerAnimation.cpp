/*
 * Runs the hand's press as a chain of one-shot tween sequences: StartAnimation stores the scale
 * and offset and starts a cycle, and each cycle's completion callback starts the next. The loop_
 * flag decides whether the chain goes on, so stopping clears it as well as killing the tweens.
 */
#include "tutorial/screens/ImageTutorialPointerAnimation.h"

#include <cmath>
#include <numbers>

#include "platform/di/IObjectResolver.h"
#include "platform/tween/TweenTarget.h"

namespace ZazeZode::Modules::Tutorial::Screens {

void ImageTutorialPointerAnimation::VisitFields(Platform::FieldVisitor& fields) {
    fields("delay", delay)("speed", speed)("scale", scale)("moveToOffset", moveToOffset);
    fields.Required("pointerImage", pointerImage);
}

void ImageTutorialPointerAnimation::Inject(Platform::IObjectResolver& resolver) {
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void ImageTutorialPointerAnimation::StartAnimation(float baseScale, Platform::Vector3 offset) {
    baseScale_ = baseScale;
    offset_ = offset;
    SetAnimationProcess(true);
    if (Platform::RectTransform* image = pointerImage.Get()) {
        image->SetLocalScale({baseScale, baseScale, 1.0F});
    }
    // With a loop already running, the stored values are enough, since the next cycle reads them;
    // a second chain would move the same image twice.
    if (loop_) return;
    KillTweens();
    // StartCycle returns at once while loop_ is false, so the flag is set first.
    loop_ = true;
    StartCycle();
}

void ImageTutorialPointerAnimation::StopAnimation() {
    SetAnimationProcess(false);
    KillTweens();
    StopLoop();
}

Platform::Vector2 ImageTutorialPointerAnimation::PressPosition() const {
    // Turning by minus the view's rotation cancels that rotation. For an offset of (100, 0), a
    // moveToOffset of 0.1 and a view turned by 90 degrees, (-10, 0) becomes (0, 10), which the
    // view's rotation brings back to (-10, 0).
    const double radians = -GetTransform().Rotation() * std::numbers::pi / 180.0;
    const double x = -offset_.x * moveToOffset;
    const double y = -offset_.y * moveToOffset;
    return {static_cast<float>(x * std::cos(radians) - y * std::sin(radians)),
            static_cast<float>(x * std::sin(radians) + y * std::cos(radians))};
}

void ImageTutorialPointerAnimation::KillTweens() {
    if (!tweens_) return;
    tweens_->Kill(Platform::TweenTarget::Of(GetTransform()));
    if (Platform::RectTransform* image = pointerImage.Get()) {
        tweens_->Kill(Platform::TweenTarget::Of(static_cast<Platform::Transform&>(*image)));
    }
}

void ImageTutorialPointerAnimation::StartCycle() {
    Platform::RectTransform* image = pointerImage.Get();
    if (!loop_ || !tweens_ || image == nullptr) return;
    const float pressed = scale * baseScale_;
    std::shared_ptr<Platform::Sequence> cycle = tweens_->CreateSequence();
    cycle->AppendInterval(delay)
        .Append(tweens_->ScaleTo(*image, Platform::Vector3{pressed, pressed, 1.0F}, speed))
        .Join(tweens_->AnchorPosTo(*image, PressPosition(), speed))
        .Append(tweens_->ScaleTo(*image, Platform::Vector3{baseScale_, baseScale_, 1.0F}, speed))
        .Join(tweens_->AnchorPosTo(*image, Platform::Vector2{0.0F, 0.0F}, speed));
    std::weak_ptr<Platform::Component> weak = weak_from_this();
    // The callback holds a weak pointer because this object owns the sequence through cycle_; a
    // shared one would make them keep each other alive.
    cycle->OnComplete([weak] {
        if (auto self = std::static_pointer_cast<ImageTutorialPointerAnimation>(weak.lock())) {
            if (!self->IsDestroyed()) self->StartCycle();
        }
    });
    cycle_ = std::move(cycle);
}

void ImageTutorialPointerAnimation::StopLoop() {
    loop_ = false;
    if (cycle_) {
        std::shared_ptr<Platform::Sequence> cycle = std::move(cycle_);
        cycle->Kill();
    }
}

}  // namespace ZazeZode::Modules::Tutorial::Screens
