#pragma once

#include "tutorial/engine/TutorialConditionFactory.h"
#include "tutorial/engine/TutorialTaskFactory.h"
#include "tutorial/screens/TutorialActionRegistry.h"

namespace ZazeZode::Modules::Tutorial {

// The game's own tasks, conditions and screen actions. A registered type serves it
// (registry.Type<GameTutorialTypes, ITutorialTypesProvider>()); the module hands every one
// its registries once the container is built, before the controller builds them.
class ITutorialTypesProvider {
public:
    virtual ~ITutorialTypesProvider() = default;

    virtual void AddTypes(TutorialTaskFactory& tasks, TutorialConditionFactory& conditions,
                          Screens::TutorialActionRegistry& actions) = 0;
};

}  // namespace ZazeZode::Modules::Tutorial
