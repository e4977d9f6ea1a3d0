#pragma once

#include "core/configs/BaseTitleData.h"
#include "tutorial/engine/ITutorialPersonComponent.h"
#include "tutorial/engine/TutorialPersonData.h"

namespace ZazeZode::Modules::Tutorial {

// The list entry of one tutorial character.
class TutorialPersonTitleData
    : public Core::BaseTitleData<TutorialPersonData, ITutorialPersonComponent> {};

}  // namespace ZazeZode::Modules::Tutorial
