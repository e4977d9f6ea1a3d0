#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Platform {

namespace {

float Clamp(float value, float low, float high) {
    if (!(value >= low)) return low;  // NaN lands low
    return value > high ? high : value;
}

// One frame on; false when an unlooped clip ended.
bool StepOn(double& position, double step, double length, bool loop) {
    position += step;
    if (position < length) return true;
    if (!loop) return false;
    position = std::fmod(position, length);
    return true;
}

}  // namespace

AudioSource::AudioSource(std::string name, std::shared_ptr<Detail::MixerLock> lock)
    : name_(std::move(name)), lock_(std::move(lock)) {
    oneShots_.reserve(kMaxOneShots);
}

std::shared_ptr<AudioClip> AudioSource::Clip() const {
    std::lock_guard guard(lock_->mutex);
    return clip_;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    std::lock_guard guard(lock_->mutex);
    if (clip == clip_) return;
    clip_ = std::move(clip);
    playing_ = false;
    main_ = Voice{};
}

bool AudioSource::Loop() const {
    std::lock_guard guard(lock_->mutex);
    return loop_;
}

void AudioSource::SetLoop(bool loop) {
    std::lock_guard guard(lock_->mutex);
    loop_ = loop;
    main_.loop = loop;
}

float AudioSource::Volume() const {
    std::lock_guard guard(lock_->mutex);
    return volume_;
}

void AudioSource::SetVolume(float volume) {
    std::lock_guard guard(lock_->mutex);
    volume_ = Clamp(volume, 0.0F, 1.0F);
}

float AudioSource::Pitch() const {
    std::lock_guard guard(lock_->mutex);
    return pitch_;
}

void AudioSource::SetPitch(float pitch) {
    std::lock_guard guard(lock_->mutex);
    pitch_ = Clamp(pitch, 0.0F, kMaxPitch);
}

std::shared_ptr<AudioGroup> AudioSource::OutputGroup() const {
    std::lock_guard guard(lock_->mutex);
    return output_;
}

void AudioSource::SetOutputGroup(std::shared_ptr<AudioGroup> group) {
    std::lock_guard guard(lock_->mutex);
    output_ = std::move(group);
}

void AudioSource::Play() {
    std::lock_guard guard(lock_->mutex);
    if (!clip_) return;
    main_ = Voice{clip_, 0.0, 1.0F, loop_};
    playing_ = true;
}

void AudioSource::Stop() {
    std::lock_guard guard(lock_->mutex);
    playing_ = false;
    main_.position = 0.0;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) return;
    std::lock_guard guard(lock_->mutex);
    if (oneShots_.size() >= kMaxOneShots) oneShots_.erase(oneShots_.begin());
    oneShots_.push_back(Voice{std::move(clip), 0.0, Clamp(volumeScale, 0.0F, 1.0F), false});
}

bool AudioSource::IsPlaying() const {
    std::lock_guard guard(lock_->mutex);
    return playing_;
}

double AudioSource::Time() const {
    std::lock_guard guard(lock_->mutex);
    if (!clip_ || !playing_) return 0.0;
    return main_.position / clip_->SampleRate();
}

std::size_t AudioSource::OneShotCount() const {
    std::lock_guard guard(lock_->mutex);
    return oneShots_.size();
}

void AudioSource::MixLocked(float* out, int frames, int outputRate, const AudioGroup& master) {
    const float gain = (output_ ? output_->EffectiveGain() : master.EffectiveGain()) * volume_;
    auto stepOf = [&](const Voice& voice) {
        return static_cast<double>(pitch_) * voice.clip->SampleRate() / outputRate;
    };
    // Silent or frozen voices still keep their place in time, so only the sound is skipped.
    if (playing_ && main_.clip) {
        playing_ = MixVoice(main_, out, frames, stepOf(main_), gain * main_.volume);
    }
    std::erase_if(oneShots_, [&](Voice& voice) {
        return !MixVoice(voice, out, frames, stepOf(voice), gain * voice.volume);
    });
}

bool AudioSource::MixVoice(Voice& voice, float* out, int frames, double step, float gain) {
    const AudioClip& clip = *voice.clip;
    const std::size_t count = clip.FrameCount();
    if (count == 0) return false;
    const double length = static_cast<double>(count);
    const float* samples = clip.Samples().data();
    const bool stereo = clip.Channels() == 2;
    double position = voice.position;

    if (gain <= 0.0F || step <= 0.0) {
        // Nothing to hear: advance the clock alone.
        if (!StepOn(position, step * frames, length, voice.loop)) return false;
        voice.position = position;
        return true;
    }

    if (out == nullptr) {
        // The same steps as below, so the voice lands on the very same position.
        for (int frame = 0; frame < frames; ++frame) {
            if (!StepOn(position, step, length, voice.loop)) return false;
        }
        voice.position = position;
        return true;
    }

    for (int frame = 0; frame < frames; ++frame) {
        const std::size_t index = static_cast<std::size_t>(position);
        const float fraction = static_cast<float>(position - static_cast<double>(index));
        std::size_t next = index + 1;
        bool nextExists = true;
        if (next >= count) {
            next = 0;
            nextExists = voice.loop;  // a looped clip reads across its seam
        }
        float left = 0.0F;
        float right = 0.0F;
        if (stereo) {
            const float l0 = samples[index * 2];
            const float r0 = samples[index * 2 + 1];
            const float l1 = nextExists ? samples[next * 2] : 0.0F;
            const float r1 = nextExists ? samples[next * 2 + 1] : 0.0F;
            left = l0 + (l1 - l0) * fraction;
            right = r0 + (r1 - r0) * fraction;
        } else {
            const float s0 = samples[index];
            const float s1 = nextExists ? samples[next] : 0.0F;
            left = right = s0 + (s1 - s0) * fraction;
        }
        out[frame * 2] += left * gain;
        out[frame * 2 + 1] += right * gain;

        if (!StepOn(position, step, length, voice.loop)) return false;
    }
    voice.position = position;
    return true;
}

}  // namespace Platform
