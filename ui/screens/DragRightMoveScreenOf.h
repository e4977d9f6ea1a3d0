#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "core/contracts/screens/IScreenCalculator.h"
#include "platform/async/Forget.h"
#include "platform/canvas/controls/Button.h"
#include "platform/canvas/events/PointerEventData.h"
#include "platform/canvas/events/PointerHandlers.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Vector2.h"
#include "platform/tween/Tween.h"
#include "ui/screens/MoveScreenOf.h"

namespace ZazeZode::UI {

// A screen whose content slides in from the right edge and can be closed by dragging it to
// the right past half its width. Both buttons are required: a show without them fails.
template <class TParams>
class DragRightMoveScreenOf : public MoveScreenOf<TParams>,
                              public Platform::IDragHandler,
                              public Platform::IEndDragHandler {
    using Base = MoveScreenOf<TParams>;

public:
    using Base::MoveDuration;
    using Base::moveRoot;

    static constexpr float CloseDragCoefficient = 0.5F;

    Platform::ComponentRef<Platform::Button> closeButton;
    Platform::ComponentRef<Platform::Button> backButton;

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

    Platform::Task<> Show(bool fast) override {
        if (!closeButton || !backButton) {
            throw std::logic_error("DragRightMoveScreen: closeButton and backButton must be set");
        }
        this->OnBeforeShow();
        co_await BaseScreenOf<TParams>::Show(fast);
        ShowAnimation(true);
        this->OnAfterShow();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        this->OnShow();
#pragma GCC diagnostic pop
        this->CloseOnClick(backButton.Get());
        this->CloseOnClick(closeButton.Get());
    }

    // Slides the content to (0, 0), from the right edge when moveToStartPosition.
    virtual void ShowAnimation(bool moveToStartPosition = true) {
        Platform::RectTransform* root = moveRoot.Get();
        if (root == nullptr) return;
        if (moveToStartPosition) {
            root->SetAnchoredPosition({root->Size().x, root->AnchoredPosition().y});
        }
        this->MoveTo(*root, {0.0F, 0.0F}, MoveDuration, Platform::Ease::OutQuad, true);
    }

    std::shared_ptr<Platform::Tween> HideAnimation(float duration = 0.3F) override {
        Platform::RectTransform* root = moveRoot.Get();
        if (root == nullptr) return nullptr;
        return this->MoveTo(*root, {root->Size().x, root->AnchoredPosition().y}, duration,
                            Platform::Ease::InQuad, true);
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

    const std::shared_ptr<Core::IScreenCalculator>& ScreenCalculator() const {
        return screenCalculator_;
    }

private:
    std::shared_ptr<Core::IScreenCalculator> screenCalculator_;
};

using DragRightMoveScreen = DragRightMoveScreenOf<NullScreenParams>;

}  // namespace ZazeZode::UI
