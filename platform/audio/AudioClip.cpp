#include "platform/audio/AudioClip.h"

#include <stdexcept>

namespace Platform {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      samples_(std::move(samples)) {
    if (sampleRate_ < 1000 || sampleRate_ > 384000) {
        throw std::invalid_argument("clip " + name_ + ": sample rate " +
                                    std::to_string(sampleRate_) + " out of range");
    }
    if (channels_ != 1 && channels_ != 2) {
        throw std::invalid_argument("clip " + name_ + ": " + std::to_string(channels_) +
                                    " channels (1 or 2 are played)");
    }
    if (samples_.size() % static_cast<std::size_t>(channels_) != 0) {
        throw std::invalid_argument("clip " + name_ + ": samples do not fill whole frames");
    }
}

}  // namespace Platform
