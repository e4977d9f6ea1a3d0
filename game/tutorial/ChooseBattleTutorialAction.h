/*
 * Attaches a single pointing step to ChooseBattleScreen, with the overlay, the waiting and the
 * press all inherited from the base template.
 */
#pragma once

#include <utility>

#include "game/battle/views/ChooseBattleScreen.h"
#include "game/tutorial/BaseGameTutorialAction.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/TutorialActionRegistry.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// The battle choice screen's step: point at the adventure, then press it.
class ChooseBattleTutorialAction final
    : public Tarnwell::UI::Tutorial::BaseGameTutorialAction<Game::Battle::ChooseBattleScreen> {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", ChooseBattleTutorialAction, "Tarnwell")

public:
    // PointToButton keeps its own reference to this button while the overlay is up, so a button
    // destroyed in that time is not pressed.
    Platform::ComponentRef<ZazeZode::UI::UIButton> adventureButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    static void Register(ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry& registry);

    Platform::Task<> PointToAdventure(TutorialParamsPtr params);
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
