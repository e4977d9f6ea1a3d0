#pragma once

#include <memory>

#include "platform/canvas/CanvasGroup.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/TweenManager.h"
#include "platform/types/TypeName.h"
#include "ui/widgets/UIButton.h"

namespace ZazeZode::UI {

// A button that can show a turning spinner (Loading) and then a success mark (Success).
class UIButtonLoading : public UIButton {
    BUNKER_TYPE("ZazeZode.UI", UIButtonLoading, "ZazeZode.UI")

public:
    enum class State { Idle = 0, Loading = 1, Success = 2 };

    float transitionTime = 0.0f;
    Platform::ComponentRef<Platform::CanvasGroup> loaderCanvasGroup;
    Platform::ComponentRef<Platform::CanvasGroup> successCanvasGroup;
    Platform::ComponentRef<Platform::RectTransform> rotateTransform;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void SwitchState(State state);
    bool IsLoadingActive() const { return isLoadingActiveCache_; }

private:
    void IdleTransition();
    void LoadingTransition(bool active);
    void KillTweens();
    void SetAlpha(Platform::CanvasGroup* group, float alpha, double duration);

    bool isLoadingActiveCache_ = false;
    std::shared_ptr<Platform::TweenManager> tweens_;
};

}  // namespace ZazeZode::UI
