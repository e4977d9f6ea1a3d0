#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include "platform/audio/Decibels.h"

namespace Platform {

// An output bus of the mixer: sources routed to it are scaled by its gain and its parents'.
// The gain is atomic so the main thread sets it while the mixer thread reads it.
class AudioGroup {
public:
    AudioGroup(std::string name, std::shared_ptr<AudioGroup> parent)
        : name_(std::move(name)), parent_(std::move(parent)) {}

    const std::string& Name() const { return name_; }
    const std::shared_ptr<AudioGroup>& Parent() const { return parent_; }

    float VolumeDecibels() const { return decibels_.load(std::memory_order_relaxed); }
    void SetVolumeDecibels(float decibels) { decibels_.store(decibels, std::memory_order_relaxed); }

    // This group's gain times its parents'; 0 when any of them is at -80 dB or below.
    float EffectiveGain() const {
        float gain = DecibelsToGain(VolumeDecibels());
        for (const AudioGroup* group = parent_.get(); group && gain > 0.0F;
             group = group->parent_.get()) {
            gain *= DecibelsToGain(group->VolumeDecibels());
        }
        return gain;
    }

private:
    std::string name_;
    std::shared_ptr<AudioGroup> parent_;
    std::atomic<float> decibels_{0.0F};
};

}  // namespace Platform
