#pragma once

#include "core/configs/BaseComponent.h"
#include "tutorial/engine/ITutorialPersonComponent.h"

namespace ZazeZode::Modules::Tutorial {

// Base of the components of a tutorial character.
class TutorialPersonComponent : public Core::BaseComponent, public ITutorialPersonComponent {};

}  // namespace ZazeZode::Modules::Tutorial
