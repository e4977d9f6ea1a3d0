#pragma once

namespace Tarnwell::Game::UI::Main {

// The filled share of a bar: value over maximum, and an empty bar for a maximum of zero or
// less (instead of a division by zero).
inline float BarRatio(double value, double maximum) {
    if (!(maximum > 0.0)) return 0.0f;
    return static_cast<float>(value / maximum);
}

}  // namespace Tarnwell::Game::UI::Main
