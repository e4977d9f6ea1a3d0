#pragma once

#include <string_view>

#include "platform/engine/ComponentRef.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/BaseTutorialPointerAnimation.h"

namespace Tarnwell::Game::UI::Tutorial {

// The overlay's hand as a skeleton: it taps while pressing and idles otherwise. The skeleton's
// own animation does the pressing, so the base scale and the offset are not used.
class SkeletonTutorialPointerAnimation final
    : public ZazeZode::Modules::Tutorial::Screens::BaseTutorialPointerAnimation {
    BUNKER_TYPE("Tarnwell.Game.UI.Tutorial", SkeletonTutorialPointerAnimation, "Tarnwell.Game")

public:
    static constexpr std::string_view idleName = "idle";
    static constexpr std::string_view clickName = "tap";

    Platform::ComponentRef<Platform::SkeletonGraphic> skeleton;

    void VisitFields(Platform::FieldVisitor& fields) override;

    void StartAnimation(float baseScale, Platform::Vector3 offset) override;
    void StopAnimation() override;

private:
    void Play(std::string_view name);
};

}  // namespace Tarnwell::Game::UI::Tutorial
