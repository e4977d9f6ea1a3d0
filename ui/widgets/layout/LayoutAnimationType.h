#pragma once

namespace Utility::SmoothLayout {

// How a smooth group's child reaches its place: sliding there, or snapping there and growing
// from nothing.
enum class LayoutAnimationType { Move = 0, Scale = 1 };

}  // namespace Utility::SmoothLayout
