/*
 * Switches a skeleton between two looping animations as pressing starts and stops. Both entry
 * points set the base class's process flag first and then go through Play.
 */
#include "game/tutorial/SkeletonTutorialPointerAnimation.h"

#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::UI::Tutorial {

void SkeletonTutorialPointerAnimation::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("skeleton", skeleton);
}

void SkeletonTutorialPointerAnimation::StartAnimation(float /*baseScale*/,
                                                      Platform::Vector3 /*offset*/) {
    SetAnimationProcess(true);
    Play(clickName);
}

void SkeletonTutorialPointerAnimation::StopAnimation() {
    SetAnimationProcess(false);
    Play(idleName);
}

// A skeleton still loading plays its starting animation once it is there.
void SkeletonTutorialPointerAnimation::Play(std::string_view name) {
    Platform::SkeletonGraphic* graphic = skeleton.Get();
    // Both animations use track 0, so the new one replaces the one that was running instead of
    // playing along with it.
    if (graphic != nullptr && graphic->IsValid()) graphic->SetAnimation(0, name, true);
}

}  // namespace Tarnwell::Game::UI::Tutorial
