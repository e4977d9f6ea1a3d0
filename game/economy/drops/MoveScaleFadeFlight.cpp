/*
 * Computes an item's pose and total length by formula from the elapsed time, storing nothing
 * between calls, so times can be asked for in any order. Position, scale and alpha are three
 * separate tracks that run side by side on the time left after delaySpawn.
 */
#include "game/economy/drops/MoveScaleFadeFlight.h"

#include <algorithm>

#include "platform/tween/Ease.h"

namespace ZazeZode::Modules::DropItems {

namespace {

double Fraction(double time, double duration) {
    // A zero-length step counts as finished from its first moment, which also avoids dividing by
    // zero.
    if (duration <= 0.0) return time >= 0.0 ? 1.0 : 0.0;
    return std::clamp(time / duration, 0.0, 1.0);
}

Platform::Vector3 Lerp(Platform::Vector3 from, Platform::Vector3 to, double t) {
    const auto f = static_cast<float>(t);
    return {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f,
            from.z + (to.z - from.z) * f};
}

}  // namespace

double MoveScaleFadeFlight::Duration() const {
    const double move = moveDuration + waitBeforeMove;
    const double fade = waitBeforeMove + pauseFade + fadeDuration;
    return delaySpawn + std::max({move, scaleDuration, fade});
}

MoveScaleFadeFlight::Pose MoveScaleFadeFlight::Evaluate(double elapsed) const {
    Pose pose;
    const double t = elapsed - delaySpawn;
    if (t < 0.0) {
        pose.position = spawn;
        return pose;
    }
    // The pop-out takes a fifth of moveDuration and the flight the rest, with the wait between
    // them. For a move of 1.0 and a wait of 0.5, the item reaches scatter at 0.2, leaves at 0.7
    // and arrives at 1.5; at 1.1 it is halfway in time but, eased by InQuad, a quarter of the way
    // along.
    const double out = 0.2 * moveDuration;
    const double in = 0.8 * moveDuration;
    if (t < out) {
        pose.position =
            Lerp(spawn, scatter, Platform::EaseValue(Platform::Ease::OutQuad, Fraction(t, out)));
    } else if (t < out + waitBeforeMove) {
        pose.position = scatter;
    } else {
        const double f = Fraction(t - out - waitBeforeMove, in);
        pose.position = Lerp(scatter, target, Platform::EaseValue(Platform::Ease::InQuad, f));
    }
    pose.scale = static_cast<float>(
        Platform::EaseValue(Platform::Ease::OutQuad, Fraction(t, scaleDuration)));
    // Counted from the start of the pop-out, not from leaving scatter; Fraction clamps the
    // negative times before it to 0, which keeps alpha at 1.
    const double fadeStart = waitBeforeMove + pauseFade;
    pose.alpha = 1.0f - static_cast<float>(Platform::EaseValue(
                            Platform::Ease::OutQuad, Fraction(t - fadeStart, fadeDuration)));
    return pose;
}

}  // namespace ZazeZode::Modules::DropItems
