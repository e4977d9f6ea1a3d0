#pragma once

#include "core/configs/BaseTitleData.h"
#include "tutorial/engine/ITutorialComponent.h"
#include "tutorial/engine/TutorialData.h"

namespace ZazeZode::Modules::Tutorial {

// The list entry of one tutorial.
class TutorialTitleData : public Core::BaseTitleData<TutorialData, ITutorialComponent> {};

}  // namespace ZazeZode::Modules::Tutorial
