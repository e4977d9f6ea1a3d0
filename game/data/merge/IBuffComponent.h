#pragma once

#include "game/data/merge/IMergeItemComponent.h"

namespace ZazeZode::Game {

// A component whose buffs are active while an item of its kind is on the board.
class IBuffComponent : public IMergeItemComponent {};

}  // namespace ZazeZode::Game
