#pragma once

#include "platform/types/TypeName.h"
#include "tutorial/module/ITutorialTypesProvider.h"

namespace Tarnwell::Game::Data::Tutorial {

// The game's tutorial tasks, conditions and screen actions, added to the tutorial module's
// registries.
class GameTutorialTypes final : public ZazeZode::Modules::Tutorial::ITutorialTypesProvider {
    BUNKER_TYPE("Tarnwell.Game.Data.Tutorial", GameTutorialTypes, "Tarnwell")

public:
    void AddTypes(ZazeZode::Modules::Tutorial::TutorialTaskFactory& tasks,
                  ZazeZode::Modules::Tutorial::TutorialConditionFactory& conditions,
                  ZazeZode::Modules::Tutorial::Screens::TutorialActionRegistry& actions) override;
};

}  // namespace Tarnwell::Game::Data::Tutorial
