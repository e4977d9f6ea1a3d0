#pragma once

#include "tutorial/engine/TutorialConditionFactory.h"
#include "tutorial/engine/TutorialTaskFactory.h"

namespace ZazeZode::Modules::Tutorial {

// The framework's own tasks and conditions, with the other "$type" tags of the tutorial data
// (the entries' components, the characters' components, the plain argument holders).
struct FrameworkTutorialTypes {
    static void Add(TutorialTaskFactory& tasks, TutorialConditionFactory& conditions);
};

}  // namespace ZazeZode::Modules::Tutorial
