#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

// Decoded sound: interleaved float samples in [-1, 1], one or two channels, at its own rate.
// Immutable once made, so the mixer thread reads it without locks.
class AudioClip {
public:
    // Throws std::invalid_argument for a rate or channel count out of range, or samples that
    // do not fill whole frames.
    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);

    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    std::size_t FrameCount() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    double Length() const { return static_cast<double>(FrameCount()) / sampleRate_; }
    const std::vector<float>& Samples() const { return samples_; }

private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<float> samples_;
};

}  // namespace Platform
