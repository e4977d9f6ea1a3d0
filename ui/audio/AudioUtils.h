#pragma once

#include <memory>

#include "core/contracts/audio/IAudioSystem.h"
#include "core/keys/AudioKey.h"
#include "platform/async/Task.h"

namespace ZazeZode::UI {

// Plays through the audio system registered by its Init, for code that has no injection.
// Holds the system weakly: once the system is gone, every call does nothing.
class AudioUtils {
public:
    static void Init(const std::shared_ptr<Core::IAudioSystem>& system);

    static void Play(Core::AudioKey key, float volumeScale = 1.0F);
    static Platform::Task<> PlayAsync(Core::AudioKey key, float volumeScale = 1.0F);
    // -1 without a system.
    static int PlayLoop(Core::AudioKey key, float volumeScale = 1.0F);
    static void StopLoop(int handle, float targetPitch, float duration);

private:
    static std::weak_ptr<Core::IAudioSystem>& System();
};

}  // namespace ZazeZode::UI
