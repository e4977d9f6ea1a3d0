#include "ui/widgets/KeyboardAvoidance.h"

#include <algorithm>
#include <memory>

#include "platform/tween/Sequence.h"

namespace ZazeZode::UI {

namespace {

void MoveY(Platform::TweenManager* tweens, Platform::RectTransform& rect, float y, double duration,
           bool atOnce) {
    if (tweens != nullptr) tweens->Kill(Platform::TweenTarget::Of(rect));
    if (tweens == nullptr || atOnce) {
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
        return;
    }
    tweens->AnchorPosYTo(rect, y, duration)->SetEase(Platform::Ease::InOutQuad);
}

}  // namespace

float KeyboardAvoidance::RootY(float rootHeight, float ratio, float keyboardOffset) {
    return std::max(0.0F, rootHeight * ratio - keyboardOffset * ratio);
}

float KeyboardAvoidance::ButtonY(float rootHeight, float ratio) {
    return std::max(0.0F, rootHeight * ratio);
}

void KeyboardAvoidance::Follow(Platform::TweenManager* tweens, Platform::RectTransform& root,
                               Platform::RectTransform* buttonContainer,
                               Platform::CanvasGroup* buttonGroup, float ratio,
                               float keyboardOffset, bool portrait, Timing timing, bool atOnce) {
    const float height = root.Size().y;
    MoveY(tweens, root, RootY(height, ratio, keyboardOffset), timing.transitionStep, atOnce);
    if (!portrait || buttonContainer == nullptr) return;
    MoveY(tweens, *buttonContainer, ButtonY(height, ratio), timing.transitionStep, atOnce);
    if (buttonGroup == nullptr) return;
    buttonGroup->SetBlocksRaycasts(false);
    if (tweens == nullptr || atOnce) {
        buttonGroup->SetAlpha(1.0F);
        buttonGroup->SetBlocksRaycasts(true);
        return;
    }
    tweens->Kill(Platform::TweenTarget::Of(*buttonGroup));
    Platform::CanvasGroup* group = buttonGroup;
    std::shared_ptr<Platform::Sequence> sequence = tweens->CreateSequence();
    const double back = std::max(timing.transitionStep * 2.0, timing.fadeStep);
    sequence->Append(tweens->FadeTo(*group, 0.0F, timing.fadeStep))
        .Insert(back, tweens->FadeTo(*group, 1.0F, timing.fadeStep))
        .InsertCallback(back + timing.fadeStep, [group] { group->SetBlocksRaycasts(true); });
    sequence->SetTarget(Platform::TweenTarget::Of(*group));
    sequence->SetTimeKind(Platform::TimeKind::Unscaled);
}

}  // namespace ZazeZode::UI
