#pragma once
// The board speaks of slots by the design data's slot identity.

#include "game/data/slots/SlotId.h"

namespace Tarnwell::Game::Board {

using SlotId = ZazeZode::Game::SlotId;

}  // namespace Tarnwell::Game::Board
