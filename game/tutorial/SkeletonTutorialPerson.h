#pragma once

#include "platform/engine/ComponentRef.h"
#include "platform/skeleton/SkeletonGraphic.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/BaseTutorialPerson.h"

namespace Tarnwell::Game::UI::Tutorial {

// A dialog character drawn as a skeleton in the overlay.
class SkeletonTutorialPerson final
    : public ZazeZode::Modules::Tutorial::Screens::BaseTutorialPerson {
    BUNKER_TYPE("Tarnwell.Game.UI.Tutorial", SkeletonTutorialPerson, "Tarnwell.Game")

public:
    Platform::ComponentRef<Platform::SkeletonGraphic> skeleton;

    void VisitFields(Platform::FieldVisitor& fields) override;

    // Pivots the skeleton's rectangle on its bounds, then lets the rectangle fill its anchors
    // (the overlay has stretched the view over its container).
    void Init() override;
};

}  // namespace Tarnwell::Game::UI::Tutorial
