#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/contracts/IScreenCalculator.h"
#include "platform/async/Forget.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/events/PointerEventData.h"
#include "platform/canvas/events/PointerHandlers.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Vector2.h"
#include "platform/tween/Tween.h"
#include "ui/screens/BaseScreenOf.h"

namespace ZazeZode::UI {

// A screen whose content slides in from the right edge and can be closed by dragging it to
// the right past half its width. Both buttons are required: a show without them fails.
template <class TParams>
class DragRightMoveScreenOf : public BaseScreenOf<TParams>,
                              public Platform::IDragHandler,
                              public Platform::IEndDragHandler {
public:
    static constexpr float CloseDragCoefficient = 0.5F;
    static constexpr double MoveDuration = 0.3;

    Platform::ComponentRef<Platform::Button> closeButton;
    Platform::ComponentRef<Platform::Button> backButton;
    Platform::ComponentRef<Platform::RectTransform> moveRoot;

    void VisitFields(Platform::FieldVisitor& fields) override {
        BaseScreenOf<TParams>::VisitFields(fields);
        fields("closeButton", closeButton)("backButton", backButton)("moveRoot", moveRoot);
    }

    void Inject(Platform::IObjectResolver& resolver) override {
        BaseScreenOf<TParams>::Inject(resolver);
        screenCalculator_ = resolver.ResolveOptional<Core::IScreenCalculator>();
    }

    void OnDrag(Platform::PointerEventData& event) override { MoveBy(DragDistance(event)); }

    void OnEndDrag(Platform::PointerEventData& event) override {
        const float dx = DragDistance(event);
        MoveBy(dx);
        Platform::RectTransform* root = moveRoot.Get();
        const float width = root != nullptr ? root->Size().x : 0.0F;
        if (dx > width * CloseDragCoefficient) {
            Platform::Forget(this->CloseCurrentScreen(false));
        } else {
            ShowAnimation(false);
        }
    }

    Platform::Task<> Prepare() override {
        co_await BaseScreenOf<TParams>::Prepare();
        if (!isInit_) {
            co_await Init();
            isInit_ = true;
        }
    }

    Platform::Task<> Show(bool fast) override {
        if (!closeButton || !backButton) {
            throw std::logic_error("DragRightMoveScreen: closeButton and backButton must be set");
        }
        OnBeforeShow();
        co_await BaseScreenOf<TParams>::Show(fast);
        ShowAnimation(true);
        OnAfterShow();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        OnShow();
#pragma GCC diagnostic pop
        std::weak_ptr<BaseScreen> weak = this->SharedScreen();
        for (Platform::Button* button : {backButton.Get(), closeButton.Get()}) {
            if (button == nullptr) continue;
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

    virtual Platform::Task<> Init() {
        co_return;
    }
    virtual void OnBeforeShow() {}
    virtual void OnAfterShow() {}
    virtual void OnBeforeHide() {}
    virtual void OnAfterHide() {}
    [[deprecated("Use OnBeforeShow and OnAfterShow instead")]] virtual void OnShow() {}
    [[deprecated("Use OnBeforeHide and OnAfterHide instead")]] virtual void OnHide() {}

    // Slides the content to (0, 0), from the right edge when moveToStartPosition.
    virtual void ShowAnimation(bool moveToStartPosition = true) {
        Platform::RectTransform* root = moveRoot.Get();
        if (root == nullptr) return;
        if (moveToStartPosition) {
            root->SetAnchoredPosition({root->Size().x, root->AnchoredPosition().y});
        }
        MoveTo(*root, {0.0F, 0.0F}, MoveDuration, Platform::Ease::OutQuad);
    }

    virtual std::shared_ptr<Platform::Tween> HideAnimation(float duration = 0.3F) {
        Platform::RectTransform* root = moveRoot.Get();
        if (root == nullptr) return nullptr;
        return MoveTo(*root, {root->Size().x, root->AnchoredPosition().y}, duration,
                      Platform::Ease::InQuad);
    }

protected:
    // Screen pixels to canvas units.
    float DragDistance(const Platform::PointerEventData& event) const {
        float scale = screenCalculator_ ? screenCalculator_->GetScale() : 1.0F;
        if (!(scale > 0.0F)) scale = 1.0F;
        return (event.position.x - event.pressPosition.x) / scale;
    }

    void MoveBy(float dx) {
        Platform::RectTransform* root = moveRoot.Get();
        if (root == nullptr) return;
        const float width = std::max(root->Size().x, 0.0F);
        root->SetAnchoredPosition({std::clamp(dx, 0.0F, width), root->AnchoredPosition().y});
    }

    std::shared_ptr<Platform::Tween> MoveTo(Platform::RectTransform& root, Platform::Vector2 end,
                                            double duration, Platform::Ease ease) {
        Platform::TweenManager* tweens = this->Tweens();
        if (tweens == nullptr) {
            root.SetAnchoredPosition(end);
            return nullptr;
        }
        tweens->Kill(Platform::TweenTarget::Of(root));
        std::shared_ptr<Platform::Tween> tween = tweens->AnchorPosTo(root, end, duration);
        tween->SetEase(ease);
        return tween;
    }

    const std::shared_ptr<Core::IScreenCalculator>& ScreenCalculator() const {
        return screenCalculator_;
    }

private:
    std::shared_ptr<Core::IScreenCalculator> screenCalculator_;
    bool isInit_ = false;
};

using DragRightMoveScreen = DragRightMoveScreenOf<NullScreenParams>;

}  // namespace ZazeZode::UI
