#pragma once

#include "core/configs/IBaseComponent.h"

namespace ZazeZode::Modules::Tutorial {

// A component of a tutorial character.
class ITutorialPersonComponent : public virtual Core::IBaseComponent {};

}  // namespace ZazeZode::Modules::Tutorial
