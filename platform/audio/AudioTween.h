#pragma once
// Volume, pitch and parameter animations of the audio layer: a sequence of value steps and
// calls run on the current main loop's unscaled clock (so a paused game still fades), one
// update per frame starting with the next frame. Kill stops a tween without completing it.
// Leaves out loops, delays and every ease but the three the audio layer uses.

#include <functional>
#include <memory>
#include <vector>

namespace Platform {

class MainLoop;

enum class AudioEase { Linear, InQuart, OutQuart };

float EvaluateEase(AudioEase ease, float t);

class AudioTween {
public:
    struct Step {
        double duration = 0.0;
        std::function<float()> from;  // read when the step begins
        float to = 0.0F;
        std::function<void(float)> set;
        AudioEase ease = AudioEase::Linear;
        std::function<void()> action;  // a call step instead of a value
    };

    static Step To(std::function<float()> from, float to, double duration,
                   std::function<void(float)> set, AudioEase ease = AudioEase::Linear);
    static Step Call(std::function<void()> action);

    // Throws std::logic_error when no main loop is current.
    static std::shared_ptr<AudioTween> Run(std::vector<Step> steps,
                                           std::function<void()> onComplete = {});

    // Stops at the current value; onComplete does not run.
    void Kill() { active_ = false; }
    bool IsActive() const { return active_; }

    explicit AudioTween(std::vector<Step> steps, std::function<void()> onComplete)
        : steps_(std::move(steps)), onComplete_(std::move(onComplete)) {}

private:
    static void ScheduleTick(MainLoop& loop, std::shared_ptr<AudioTween> tween);
    // False once finished or killed.
    bool Tick(double seconds);
    void BeginStep();

    std::vector<Step> steps_;
    std::function<void()> onComplete_;
    std::size_t current_ = 0;
    double elapsed_ = 0.0;
    float from_ = 0.0F;
    bool begun_ = false;
    bool active_ = true;
};

}  // namespace Platform
