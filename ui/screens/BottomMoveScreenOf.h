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
#include "ui/screens/MoveScreenOf.h"

namespace ZazeZode::UI {

// A screen whose content (moveRoot) slides up from the bottom edge after the base show and
// down again before the base hide. The slide-in always takes 0.3 s; only the slide-out
// honours fast. The close button is optional.
template <class TParams>
class BottomMoveScreenOf : public MoveScreenOf<TParams> {
    using Base = MoveScreenOf<TParams>;

public:
    using Base::MoveDuration;
    using Base::moveRoot;

    Platform::ComponentRef<Platform::Button> closeButton;

    void VisitFields(Platform::FieldVisitor& fields) override {
        BaseScreenOf<TParams>::VisitFields(fields);
        fields("closeButton", closeButton).Required("moveRoot", moveRoot);
    }

    Platform::Task<> Show(bool fast) override {
        this->OnBeforeShow();
        co_await BaseScreenOf<TParams>::Show(fast);
        if (std::shared_ptr<Platform::Tween> tween = OnShowAnimation(true)) {
            co_await tween->AwaitEnd();
        }
        this->OnAfterShow();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        this->OnShow();
#pragma GCC diagnostic pop
        this->CloseOnClick(closeButton.Get());
    }

    // Null when there is nothing to move or nothing to tween with (the root is then placed
    // at its end at once).
    virtual std::shared_ptr<Platform::Tween> OnShowAnimation(bool moveToStartPosition = true) {
        Platform::RectTransform* root = moveRoot.Get();
        if (root == nullptr) return nullptr;
        if (moveToStartPosition) {
            root->SetAnchoredPosition({root->AnchoredPosition().x, -root->Size().y});
        }
        return this->MoveTo(*root, {0.0F, 0.0F}, MoveDuration, Platform::Ease::OutQuad, false);
    }

    std::shared_ptr<Platform::Tween> HideAnimation(float duration = 0.3F) override {
        Platform::RectTransform* root = moveRoot.Get();
        if (root == nullptr) return nullptr;
        return this->MoveTo(*root, {root->AnchoredPosition().x, -root->Size().y}, duration,
                            Platform::Ease::InQuad, false);
    }

    // Width not greater than height.
    bool IsPortraitScreen() const {
        const auto* canvas = this->GetNode().template GetComponentInParent<Platform::Canvas>(true);
        if (canvas == nullptr) return true;
        const Platform::Vector2 size = canvas->Screen().size;
        return size.y <= 0.0F || size.x / size.y <= 1.0F;
    }
};

using BottomMoveScreen = BottomMoveScreenOf<NullScreenParams>;

}  // namespace ZazeZode::UI
