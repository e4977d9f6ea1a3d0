/*
 * Gives AdventuresScreen one pointing step on top of the inherited ShowText; the base template
 * does the overlay work and this class supplies the button.
 */
#pragma once

#include <utility>

#include "game/battle/screens/AdventuresScreen.h"
#include "game/tutorial/BaseGameTutorialAction.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/TutorialActionRegistry.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// The adventure screen's step: point at the battle button, then press it.
class AdventureTutorialAction final
    : public Tarnwell::UI::Tutorial::BaseGameTutorialAction<Game::Battle::AdventuresScreen> {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", AdventureTutorialAction, "Tarnwell")

public:
    // Read when PointToBattle starts: if Get() gives null there, the step throws
    // std::invalid_argument before any overlay opens.
    Platform::ComponentRef<ZazeZode::UI::UIButton> battleButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    static void Register(ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry& registry);

    Platform::Task<> PointToBattle(TutorialParamsPtr params);
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
