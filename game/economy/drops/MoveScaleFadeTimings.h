#pragma once

namespace ZazeZode::Modules::DropItems {

// The flight timings of a move-scale-fade burst: points and seconds.
struct MoveScaleFadeTimings {
    float circleRadius = 300.0f;
    float fadeDuration = 0.2f;
    float scaleDuration = 0.3f;
    float moveDuration = 1.0f;
    float pauseFade = 0.8f;
    float delayBeforeMove = 0.0f;
};

}  // namespace ZazeZode::Modules::DropItems
