#pragma once

namespace ZazeZode::UI {

// How a gradient layer turns a point into its parameter along the layer.
enum class GradientType { Linear = 0, Radial = 1, Angular = 2, Diamond = 3 };

}  // namespace ZazeZode::UI
