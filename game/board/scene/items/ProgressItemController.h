#pragma once
// The base of the board's enemies, merchants and ads items.

#include "game/board/scene/items/BaseItemController.h"

namespace Tarnwell::Game::Board {

class ProgressItemController : public BaseItemController {};

}  // namespace Tarnwell::Game::Board
