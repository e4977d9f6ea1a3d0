#pragma once

#include <memory>

#include "platform/engine/ComponentRef.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/BaseTutorialPointerAnimation.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// A hand image that presses towards its target: still for `delay`, then it shrinks to `scale`
// of its base scale while moving a `moveToOffset` part of the offset back towards the target,
// and returns, `speed` seconds each way, cycle after cycle until stopped. Each cycle reads the
// latest base scale and offset.
class ImageTutorialPointerAnimation final : public BaseTutorialPointerAnimation {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial.Screens", ImageTutorialPointerAnimation,
                "ZazeZode.Modules.Tutorial")

public:
    float delay = 1.0F;
    float speed = 0.5F;
    float scale = 0.9F;
    float moveToOffset = 0.1F;
    Platform::ComponentRef<Platform::RectTransform> pointerImage;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    void StartAnimation(float baseScale, Platform::Vector3 offset) override;
    void StopAnimation() override;

    bool IsLooping() const { return loop_; }
    // Where a press moves the image, in the view's unrotated frame.
    Platform::Vector2 PressPosition() const;

protected:
    void OnDestroy() override { StopLoop(); }

private:
    void KillTweens();
    void StartCycle();
    void StopLoop();

    std::shared_ptr<Platform::TweenManager> tweens_;
    float baseScale_ = 1.0F;
    Platform::Vector3 offset_;
    bool loop_ = false;
    std::shared_ptr<Platform::Sequence> cycle_;
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
