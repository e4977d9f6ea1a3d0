/*
 * Ties a tutorial action to PeaceEquipmentScreen and registers one step for it, the text step
 * added by AddShowText.
 */
#pragma once

#include "game/tutorial/BaseGameTutorialAction.h"
#include "game/ui/peace/PeaceEquipmentScreen.h"
#include "platform/types/TypeName.h"
#include "tutorial/screens/TutorialActionRegistry.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// The bunker-equipment screen takes part in the tutorial with texts only.
class PeaceEquipmentTutorialAction final
    : public Tarnwell::UI::Tutorial::BaseGameTutorialAction<Game::UI::Peace::PeaceEquipmentScreen> {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", PeaceEquipmentTutorialAction, "Tarnwell")

public:
    static void Register(ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry& registry) {
        auto action = registry.Register<PeaceEquipmentTutorialAction>();
        // No Method call follows, unlike in QuestsTutorialAction, so this action adds no pointing
        // steps of its own.
        AddShowText(action);
    }
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
