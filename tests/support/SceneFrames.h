#pragma once
// One frame of a scene world as the program's presenter runs it: the loop's work, the scenes'
// tick, then the tweens, with a hand-chosen frame time.

#include <cstdint>

#include "platform/async/MainLoop.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/SceneManager.h"
#include "platform/tween/TweenManager.h"

namespace TestSupport {

class SceneFrames {
public:
    SceneFrames(Platform::MainLoop& loop, Platform::SceneManager& scenes,
                Platform::TweenManager& tweens)
        : loop_(loop), scenes_(scenes), tweens_(tweens) {}

    void Frame(double seconds) {
        loop_.RunFrame(seconds);
        Platform::FrameTime time;
        time.deltaTime = seconds;
        time.unscaledDeltaTime = seconds;
        time.frame = ++frame_;
        scenes_.Tick(time);
        tweens_.Update(time);
    }
    // Frames of the given length until the total has passed.
    void Seconds(double total, double seconds) {
        for (double t = 0.0; t < total - 1e-9; t += seconds) Frame(seconds);
    }

private:
    Platform::MainLoop& loop_;
    Platform::SceneManager& scenes_;
    Platform::TweenManager& tweens_;
    std::uint64_t frame_ = 0;
};

}  // namespace TestSupport
