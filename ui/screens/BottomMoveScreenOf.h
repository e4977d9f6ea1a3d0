#pragma once

#include <memory>

#include "platform/async/Forget.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/controls/Button.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Node.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/Tween.h"
#include "ui/screens/BaseScreenOf.h"

namespace ZazeZode::UI {

// A screen whose content (moveRoot) slides up from the bottom edge after the base show and
// down again before the base hide. The slide-in always takes 0.3 s; only the slide-out
// honours fast. The close button is optional.
template <class TParams>
class BottomMoveScreenOf : public BaseScreenOf<TParams> {
public:
    static constexpr double MoveDuration = 0.3;

    Platform::ComponentRef<Platform::Button> closeButton;
    Platform::ComponentRef<Platform::RectTransform> moveRoot;

    void VisitFields(Platform::FieldVisitor& fields) override {
        BaseScreenOf<TParams>::VisitFields(fields);
        fields("closeButton", closeButton)("moveRoot", moveRoot);
    }

    Platform::Task<> Prepare() override {
        co_await BaseScreenOf<TParams>::Prepare();
        if (!isInit_) {
            co_await Init();
            isInit_ = true;
        }
    }

    Platform::Task<> Show(bool fast) override {
        OnBeforeShow();
        co_await BaseScreenOf<TParams>::Show(fast);
        if (std::shared_ptr<Platform::Tween> tween = OnShowAnimation(true)) {
            co_await tween->AwaitEnd();
        }
        OnAfterShow();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        OnShow();
#pragma GCC diagnostic pop
        if (Platform::Button* button = closeButton.Get()) {
            std::weak_ptr<BaseScreen> weak = this->SharedScreen();
            this->Disp().Add(button->OnClick().Subscribe([weak] {
                if (std::shared_ptr<BaseScreen> screen = weak.lock()) {
                    Platform::Forget(screen->CloseCurrentScreen(false));
                }
            }));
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

    // Null when there is nothing to move or nothing to tween with (the root is then placed
    // at its end at once).
    virtual std::shared_ptr<Platform::Tween> OnShowAnimation(bool moveToStartPosition = true) {
        Platform::RectTransform* root = moveRoot.Get();
        if (root == nullptr) return nullptr;
        if (moveToStartPosition) {
            root->SetAnchoredPosition({root->AnchoredPosition().x, -root->Size().y});
        }
        return MoveTo(*root, {0.0F, 0.0F}, MoveDuration, Platform::Ease::OutQuad);
    }

    virtual std::shared_ptr<Platform::Tween> HideAnimation(float duration = 0.3F) {
        Platform::RectTransform* root = moveRoot.Get();
        if (root == nullptr) return nullptr;
        return MoveTo(*root, {root->AnchoredPosition().x, -root->Size().y}, duration,
                      Platform::Ease::InQuad);
    }

    // Width not greater than height.
    bool IsPortraitScreen() const {
        const auto* canvas = this->GetNode().template GetComponentInParent<Platform::Canvas>(true);
        if (canvas == nullptr) return true;
        const Platform::Vector2 size = canvas->Screen().size;
        return size.y <= 0.0F || size.x / size.y <= 1.0F;
    }

protected:
    std::shared_ptr<Platform::Tween> MoveTo(Platform::RectTransform& root, Platform::Vector2 end,
                                            double duration, Platform::Ease ease) {
        Platform::TweenManager* tweens = this->Tweens();
        if (tweens == nullptr) {
            root.SetAnchoredPosition(end);
            return nullptr;
        }
        std::shared_ptr<Platform::Tween> tween = tweens->AnchorPosTo(root, end, duration);
        tween->SetEase(ease);
        return tween;
    }

private:
    bool isInit_ = false;
};

using BottomMoveScreen = BottomMoveScreenOf<NullScreenParams>;

}  // namespace ZazeZode::UI
