#pragma once
// The small enumerations of tween settings, apart from the tween classes.

namespace Platform {

// Restart jumps back to the start for each loop; Yoyo plays every second loop backwards.
enum class LoopType { Restart, Yoyo };

// Fast turns the short way round (at most 180 degrees); FastBeyond360 goes from the current
// angle to the end angle as written, so 0 to 360 is a full turn.
enum class RotateMode { Fast, FastBeyond360 };

// Linear paths run along straight segments between the waypoints at constant speed.
enum class PathType { Linear };

}  // namespace Platform
