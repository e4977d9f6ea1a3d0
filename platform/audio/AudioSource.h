#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioGroup.h"

namespace Platform {

namespace Detail {
// The lock shared by a mixer and its sources: parameters change on the main thread while
// the mixer thread reads them.
struct MixerLock {
    std::mutex mutex;
};
}  // namespace Detail

// One player of the mixer: a clip with loop, volume and pitch on an output group, plus
// one-shots that overlap it. Volume, pitch and group apply to the one-shots too. Pitch
// scales the playback rate (2 is an octave up); it is kept in [0, 3], and 0 holds the sound
// still. Made by AudioMixer::CreateSource; methods are for the main thread.
class AudioSource {
public:
    static constexpr float kMaxPitch = 3.0F;
    // One-shots beyond this replace the oldest, so a burst of plays stays bounded.
    static constexpr std::size_t kMaxOneShots = 16;

    AudioSource(std::string name, std::shared_ptr<Detail::MixerLock> lock);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::string& Name() const { return name_; }

    std::shared_ptr<AudioClip> Clip() const;
    // Stops the main play when the clip changes, as a new clip starts from its beginning.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool Loop() const;
    void SetLoop(bool loop);
    float Volume() const;
    void SetVolume(float volume);  // kept in [0, 1]
    float Pitch() const;
    void SetPitch(float pitch);
    std::shared_ptr<AudioGroup> OutputGroup() const;
    // Null sends the source to the mixer's master group.
    void SetOutputGroup(std::shared_ptr<AudioGroup> group);

    // Plays the clip from its beginning; nothing without a clip.
    void Play();
    // Ends the main play and every one-shot.
    void Stop();
    // Plays a clip once over whatever plays, at volumeScale times the source's volume.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0F);

    // The main play is running (one-shots do not count).
    bool IsPlaying() const;
    // Seconds into the clip of the main play.
    double Time() const;
    std::size_t OneShotCount() const;

    // Mixer thread, with the lock held: adds this source's sound to interleaved stereo. A null
    // out moves the voices on exactly as mixing would, without their sound.
    void MixLocked(float* out, int frames, int outputRate, const AudioGroup& master);

private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double position = 0.0;  // in frames of the clip
        float volume = 1.0F;
        bool loop = false;
    };

    // False when the voice ended; a null out only moves it on.
    static bool MixVoice(Voice& voice, float* out, int frames, double step, float gain);

    std::string name_;
    std::shared_ptr<Detail::MixerLock> lock_;
    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioGroup> output_;
    bool loop_ = false;
    float volume_ = 1.0F;
    float pitch_ = 1.0F;
    bool playing_ = false;
    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace Platform
