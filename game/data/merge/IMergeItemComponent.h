#pragma once

#include "core/configs/IBaseComponent.h"

namespace ZazeZode::Game {

// A component of a board item kind; what an item does is the set of its components.
class IMergeItemComponent : public virtual Core::IBaseComponent {};

}  // namespace ZazeZode::Game
