#pragma once

#include "platform/engine/Vector3.h"

namespace ZazeZode::Modules::DropItems {

// The timeline of one flying item, as a value: wait, pop out to a scatter point, wait, fly to
// the target; the scale grows and the alpha fades alongside. Evaluated from the time since
// its start, so a burst costs no tween objects.
struct MoveScaleFadeFlight {
    struct Pose {
        Platform::Vector3 position;
        float scale = 0.0f;
        float alpha = 1.0f;
    };

    Platform::Vector3 spawn;
    Platform::Vector3 scatter;
    Platform::Vector3 target;
    double delaySpawn = 0.0;
    double waitBeforeMove = 0.0;
    double moveDuration = 1.0;
    double scaleDuration = 0.3;
    double pauseFade = 0.8;
    double fadeDuration = 0.2;

    double Duration() const;
    // Whether the item has started (its delay passed) at that time.
    bool Started(double elapsed) const { return elapsed >= delaySpawn; }
    Pose Evaluate(double elapsed) const;
};

}  // namespace ZazeZode::Modules::DropItems
