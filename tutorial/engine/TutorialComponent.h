#pragma once

#include "core/configs/BaseComponent.h"
#include "tutorial/engine/ITutorialComponent.h"

namespace ZazeZode::Modules::Tutorial {

// Base of the components of a tutorial entry; Title is the tools' heading of the component.
class TutorialComponent : public Core::BaseComponent, public ITutorialComponent {};

}  // namespace ZazeZode::Modules::Tutorial
