#pragma once

#include <memory>

#include "platform/async/Forget.h"
#include "platform/canvas/controls/Button.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/Tween.h"
#include "ui/screens/BaseScreenOf.h"

namespace ZazeZode::UI {

// What the screens that slide their content (moveRoot) in and out share: the one-time Init at
// the first Prepare, the hide that slides out before the base hide, the show and hide hooks,
// the close buttons and the move tween.
template <class TParams>
class MoveScreenOf : public BaseScreenOf<TParams> {
public:
    static constexpr double MoveDuration = 0.3;

    Platform::ComponentRef<Platform::RectTransform> moveRoot;

    Platform::Task<> Prepare() override {
        co_await BaseScreenOf<TParams>::Prepare();
        if (!isInit_) {
            co_await Init();
            isInit_ = true;
        }
    }

    Platform::Task<> Hide(bool fast) override {
        // Subscriptions of the shown state end as hiding starts, before the slide-out too,
        // so a second press during the slide reaches nothing.
        this->Disposables().OnScreenStartHide();
        this->CanvasGroup().SetInteractable(false);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        OnHide();
#pragma GCC diagnostic pop
        OnBeforeHide();
        if (std::shared_ptr<Platform::Tween> tween =
                HideAnimation(fast ? 0.0F : static_cast<float>(MoveDuration))) {
            co_await tween->AwaitEnd();
        }
        co_await BaseScreenOf<TParams>::Hide(fast);
        OnAfterHide();
    }

    // Once per view, at its first Prepare.
    virtual Platform::Task<> Init() {
        co_return;
    }
    virtual void OnBeforeShow() {}
    virtual void OnAfterShow() {}
    virtual void OnBeforeHide() {}
    virtual void OnAfterHide() {}
    [[deprecated("Use OnBeforeShow and OnAfterShow instead")]] virtual void OnShow() {}
    [[deprecated("Use OnBeforeHide and OnAfterHide instead")]] virtual void OnHide() {}

    // Slides the content out; null when there is nothing to move or nothing to tween with.
    virtual std::shared_ptr<Platform::Tween> HideAnimation(float duration = 0.3F) = 0;

protected:
    // A press closes the screen, for as long as it is shown.
    void CloseOnClick(Platform::Button* button) {
        if (button != nullptr)
            this->SubscribeWhileAlive(button->OnClick(), &BaseScreen::CloseAnimated);
    }

    // Without a tween manager the root is placed at its end at once (null then).
    // replaceRunning stops a move still running on the root first.
    std::shared_ptr<Platform::Tween> MoveTo(Platform::RectTransform& root, Platform::Vector2 end,
                                            double duration, Platform::Ease ease,
                                            bool replaceRunning) {
        Platform::TweenManager* tweens = this->Tweens();
        if (tweens == nullptr) {
            root.SetAnchoredPosition(end);
            return nullptr;
        }
        if (replaceRunning) tweens->Kill(Platform::TweenTarget::Of(root));
        std::shared_ptr<Platform::Tween> tween = tweens->AnchorPosTo(root, end, duration);
        tween->SetEase(ease);
        return tween;
    }

private:
    bool isInit_ = false;
};

}  // namespace ZazeZode::UI
