#pragma once

#include "platform/types/TypeName.h"
#include "tutorial/engine/BaseTutorialConditionData.h"

namespace Tarnwell::UI::MainOrder::Main::Tutorial {

// Holds while a quest of the current tier is done and its reward not yet taken.
class HaveCompletedFeatTutorialConditionData final
    : public ZazeZode::Modules::Tutorial::BaseTutorialConditionData {
    BUNKER_TYPE("Tarnwell.UI.MainOrder.Main.Tutorial", HaveCompletedFeatTutorialConditionData,
                "Tarnwell")
};

}  // namespace Tarnwell::UI::MainOrder::Main::Tutorial
