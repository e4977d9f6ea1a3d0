#include "ui/widgets/UIButtonLoading.h"

#include "platform/di/IObjectResolver.h"

namespace ZazeZode::UI {

void UIButtonLoading::VisitFields(Platform::FieldVisitor& fields) {
    UIButton::VisitFields(fields);
    fields("transitionTime", transitionTime)("loaderCanvasGroup", loaderCanvasGroup);
    fields("successCanvasGroup", successCanvasGroup)("rotateTransform", rotateTransform);
}

void UIButtonLoading::Inject(Platform::IObjectResolver& resolver) {
    UIButton::Inject(resolver);
    tweens_ = resolver.ResolveOptional<Platform::TweenManager>();
}

void UIButtonLoading::SwitchState(State state) {
    switch (state) {
        case State::Idle:
            IdleTransition();
            break;
        case State::Loading:
            LoadingTransition(true);
            break;
        case State::Success:
            LoadingTransition(false);
            break;
    }
}

void UIButtonLoading::KillTweens() {
    if (!tweens_) return;
    if (Platform::RectTransform* spinner = rotateTransform.Get()) tweens_->Kill(*spinner);
    if (Platform::CanvasGroup* group = loaderCanvasGroup.Get()) tweens_->Kill(*group);
    if (Platform::CanvasGroup* group = successCanvasGroup.Get()) tweens_->Kill(*group);
}

// Without a tween manager (or a duration) the alpha is set at once.
void UIButtonLoading::SetAlpha(Platform::CanvasGroup* group, float alpha, double duration) {
    if (group == nullptr) return;
    if (!tweens_ || duration <= 0.0) {
        group->SetAlpha(alpha);
        return;
    }
    tweens_->FadeTo(*group, alpha, duration);
}

void UIButtonLoading::IdleTransition() {
    KillTweens();
    SetAlpha(loaderCanvasGroup.Get(), 0.0f, 0.0);
    SetAlpha(successCanvasGroup.Get(), 0.0f, 0.0);
    isLoadingActiveCache_ = false;
}

void UIButtonLoading::LoadingTransition(bool active) {
    KillTweens();
    const bool wasShown = isLoadingActiveCache_;
    const double fade = active && !wasShown ? transitionTime : 0.0;
    SetAlpha(loaderCanvasGroup.Get(), active ? 1.0f : 0.0f, fade);
    if (wasShown) {
        if (!active) {
            SetAlpha(successCanvasGroup.Get(), 1.0f, transitionTime);
            isLoadingActiveCache_ = false;
            return;
        }
        SetAlpha(successCanvasGroup.Get(), 0.0f, 0.0);
    } else {
        SetAlpha(successCanvasGroup.Get(), active ? 0.0f : 1.0f, 0.0);
        if (!active) {
            isLoadingActiveCache_ = false;
            return;
        }
    }
    if (tweens_) {
        if (Platform::RectTransform* spinner = rotateTransform.Get()) {
            tweens_->RotateTo(*spinner, 360.0f, 1.0, Platform::RotateMode::FastBeyond360)
                ->SetEase(Platform::Ease::Linear)
                .SetLoops(-1, Platform::LoopType::Restart)
                .SetTimeKind(Platform::TimeKind::Unscaled);
        }
    }
    isLoadingActiveCache_ = active;
}

}  // namespace ZazeZode::UI
