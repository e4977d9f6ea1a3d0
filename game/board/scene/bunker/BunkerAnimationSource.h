#pragma once

namespace Tarnwell::Game::Board {

// Why the bunker's mouth is open, so that only the same cause closes it.
enum class BunkerAnimationSource { None = 0, Drag = 1, Enter = 2 };

}  // namespace Tarnwell::Game::Board
