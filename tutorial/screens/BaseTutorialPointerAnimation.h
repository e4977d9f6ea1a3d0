#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace ZazeZode::Modules::Tutorial::Screens {

// The view of the overlay's pointing hand: a pressing animation at a base scale, pressing
// along an offset (the direction from the target to where the hand points).
class BaseTutorialPointerAnimation : public Platform::Component {
public:
    bool IsAnimationProcess() const { return isAnimationProcess_; }

    virtual void StartAnimation(float baseScale, Platform::Vector3 offset) = 0;
    virtual void StopAnimation() = 0;

protected:
    void SetAnimationProcess(bool value) { isAnimationProcess_ = value; }

private:
    bool isAnimationProcess_ = false;
};

}  // namespace ZazeZode::Modules::Tutorial::Screens
