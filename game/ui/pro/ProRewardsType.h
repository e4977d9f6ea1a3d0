#pragma once

namespace Tarnwell::Game::UI {

// Which rewards of a subscription the Pro rewards alert presents.
enum class ProRewardsType { None = 0, Immediate = 1, Daily = 2, All = 3 };

}  // namespace Tarnwell::Game::UI
