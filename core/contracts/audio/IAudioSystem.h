#pragma once

#include <memory>
#include <optional>

#include "core/contracts/audio/AudioChannel.h"
#include "core/keys/AudioKey.h"
#include "platform/async/Forget.h"
#include "platform/async/Task.h"

namespace Platform {
// A group of the audio mixer; defined by the platform's audio layer.
class AudioGroup;
}  // namespace Platform

namespace ZazeZode::Core {

// Plays sounds by key: one-shots, music, and loops controlled by a handle.
class IAudioSystem {
public:
    virtual ~IAudioSystem() = default;

    virtual Platform::Task<> Init() = 0;
    // Null for AudioChannel::None.
    virtual std::shared_ptr<Platform::AudioGroup> GetGroup(AudioChannel channel) = 0;

    // Starts PlayAsync and does not wait for it.
    virtual void Play(AudioKey key, float volumeScale = 1.0F, float pitch = 1.0F) {
        Platform::Forget(PlayAsync(std::move(key), volumeScale, pitch));
    }
    virtual Platform::Task<> PlayAsync(AudioKey key, float volumeScale = 1.0F,
                                       float pitch = 1.0F) = 0;
    // -1 when nothing plays.
    virtual int PlayLoop(AudioKey key, float volumeScale = 1.0F, float pitch = 1.0F) = 0;
    virtual void StopLoop(int handle, float targetPitch, float duration) = 0;
    virtual void SetLoopPitch(int handle, float pitch) = 0;
    // None for a handle that is not playing.
    virtual std::optional<float> GetLoopPitch(int handle) const = 0;
};

}  // namespace ZazeZode::Core
