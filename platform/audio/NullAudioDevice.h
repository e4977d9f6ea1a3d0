#pragma once
// The headless output: pulls the mixer's frames as a simulated clock advances, so sources
// progress, end and loop exactly as with a sound card, deterministically. Once started it
// follows the current main loop's unscaled frame time; tests may also Advance it by hand.
// Leaves out any real output. Configured by the mixer's sample rate; capture keeps the
// rendered frames for inspection; without it the sources are only moved on, unheard.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/IAudioDevice.h"

namespace Platform {

class MainLoop;

class NullAudioDevice final : public IAudioDevice {
public:
    explicit NullAudioDevice(std::shared_ptr<AudioMixer> mixer);

    // Follows MainLoop::Current(); false without one.
    bool Start() override;
    void Stop() override;
    bool IsRunning() const override { return following_ != nullptr; }

    // Renders the frames the clock reaches after these seconds; fractions carry over.
    void Advance(double seconds);
    double Time() const { return time_; }
    std::uint64_t FramesRendered() const { return framesRendered_; }

    // Keeps every rendered frame (interleaved stereo) from now on.
    void SetCapture(bool capture) { capture_ = capture; }
    const std::vector<float>& Captured() const { return captured_; }
    void ClearCaptured() { captured_.clear(); }

private:
    static void FollowNextFrame(MainLoop& loop, std::weak_ptr<NullAudioDevice*> following);

    static constexpr int kBlockFrames = 512;

    std::shared_ptr<AudioMixer> mixer_;
    std::shared_ptr<NullAudioDevice*> following_;
    double time_ = 0.0;
    std::uint64_t framesRendered_ = 0;
    bool capture_ = false;
    std::vector<float> block_;
    std::vector<float> captured_;
};

}  // namespace Platform
