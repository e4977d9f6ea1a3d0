#pragma once
// Where a touch is in its life during one frame.

namespace Platform {

enum class TouchPhase {
    Began = 0,       // the finger touched (or the mouse button went down) this frame
    Moved = 1,       // it moved since the last frame
    Stationary = 2,  // it is down and did not move
    Ended = 3,       // it was lifted this frame
    Cancelled = 4,   // the system took it away (focus lost, window left)
};

}  // namespace Platform
