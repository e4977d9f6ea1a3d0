#pragma once
// Our mixer: output groups under a master group, volume parameters exposed by name in
// decibels, and the sources that play into them. A device (SdlAudioDevice in a window,
// NullAudioDevice headless) pulls interleaved stereo float frames from Mix. Groups and
// parameters are set up on the main thread; Mix runs on the device's thread.
// Leaves out effects, sends and snapshots. Configured by its sample rate.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioGroup.h"
#include "platform/audio/AudioSource.h"

namespace Platform {

class AudioMixer {
public:
    static constexpr int kDefaultSampleRate = 48000;

    explicit AudioMixer(int sampleRate = kDefaultSampleRate);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int SampleRate() const { return sampleRate_; }
    const std::shared_ptr<AudioGroup>& Master() const { return master_; }

    // A null parent puts the group under the master. A name already taken gives that group.
    std::shared_ptr<AudioGroup> CreateGroup(const std::string& name,
                                            std::shared_ptr<AudioGroup> parent = nullptr);
    std::shared_ptr<AudioGroup> FindGroup(std::string_view name) const;

    // Exposes the group's volume under the name; false when the name is taken.
    bool ExposeParameter(const std::string& name, std::shared_ptr<AudioGroup> group);
    // False (nothing changes) for a name that is not exposed.
    bool SetFloat(std::string_view name, float decibels);
    std::optional<float> GetFloat(std::string_view name) const;

    // The mixer plays the source for as long as the caller keeps it.
    std::shared_ptr<AudioSource> CreateSource(std::string name);
    std::size_t SourceCount() const;

    // Fills frames of interleaved stereo, clipped to [-1, 1].
    void Mix(float* out, int frames);
    // Moves every source on by frames as Mix would, for an output nobody hears.
    void Advance(int frames);

private:
    void MixSources(float* out, int frames);

    int sampleRate_;
    std::shared_ptr<Detail::MixerLock> lock_;
    std::shared_ptr<AudioGroup> master_;
    std::vector<std::shared_ptr<AudioGroup>> groups_;
    std::unordered_map<std::string, std::shared_ptr<AudioGroup>> parameters_;
    std::vector<std::weak_ptr<AudioSource>> sources_;
};

}  // namespace Platform
