#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace Platform {

AudioMixer::AudioMixer(int sampleRate)
    : sampleRate_(sampleRate),
      lock_(std::make_shared<Detail::MixerLock>()),
      master_(std::make_shared<AudioGroup>("Master", nullptr)) {
    if (sampleRate_ < 1000 || sampleRate_ > 192000) {
        throw std::invalid_argument("mixer sample rate " + std::to_string(sampleRate) +
                                    " out of range");
    }
    groups_.push_back(master_);
}

std::shared_ptr<AudioGroup> AudioMixer::CreateGroup(const std::string& name,
                                                    std::shared_ptr<AudioGroup> parent) {
    if (std::shared_ptr<AudioGroup> existing = FindGroup(name)) return existing;
    auto group = std::make_shared<AudioGroup>(name, parent ? std::move(parent) : master_);
    groups_.push_back(group);
    return group;
}

std::shared_ptr<AudioGroup> AudioMixer::FindGroup(std::string_view name) const {
    for (const std::shared_ptr<AudioGroup>& group : groups_) {
        if (group->Name() == name) return group;
    }
    return nullptr;
}

bool AudioMixer::ExposeParameter(const std::string& name, std::shared_ptr<AudioGroup> group) {
    if (!group) return false;
    return parameters_.emplace(name, std::move(group)).second;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    auto found = parameters_.find(std::string(name));
    if (found == parameters_.end()) return false;
    found->second->SetVolumeDecibels(decibels);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    auto found = parameters_.find(std::string(name));
    if (found == parameters_.end()) return std::nullopt;
    return found->second->VolumeDecibels();
}

std::shared_ptr<AudioSource> AudioMixer::CreateSource(std::string name) {
    auto source = std::make_shared<AudioSource>(std::move(name), lock_);
    std::lock_guard guard(lock_->mutex);
    std::erase_if(sources_, [](const std::weak_ptr<AudioSource>& weak) { return weak.expired(); });
    sources_.push_back(source);
    return source;
}

std::size_t AudioMixer::SourceCount() const {
    std::lock_guard guard(lock_->mutex);
    return static_cast<std::size_t>(
        std::count_if(sources_.begin(), sources_.end(),
                      [](const std::weak_ptr<AudioSource>& weak) { return !weak.expired(); }));
}

void AudioMixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(frames) * 2);
    MixSources(out, frames);
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0F, 1.0F);
}

void AudioMixer::Advance(int frames) {
    if (frames > 0) MixSources(nullptr, frames);
}

void AudioMixer::MixSources(float* out, int frames) {
    std::lock_guard guard(lock_->mutex);
    for (const std::weak_ptr<AudioSource>& weak : sources_) {
        std::shared_ptr<AudioSource> source = weak.lock();
        if (!source) continue;
        source->MixLocked(out, frames, sampleRate_, *master_);
    }
}

}  // namespace Platform
