#include "ui/audio/AudioUtils.h"

#include <utility>

namespace ZazeZode::UI {

std::weak_ptr<Core::IAudioSystem>& AudioUtils::System() {
    static std::weak_ptr<Core::IAudioSystem> system;
    return system;
}

void AudioUtils::Init(const std::shared_ptr<Core::IAudioSystem>& system) {
    System() = system;
}

void AudioUtils::Play(Core::AudioKey key, float volumeScale) {
    if (std::shared_ptr<Core::IAudioSystem> system = System().lock()) {
        system->Play(std::move(key), volumeScale, 1.0F);
    }
}

Platform::Task<> AudioUtils::PlayAsync(Core::AudioKey key, float volumeScale) {
    std::shared_ptr<Core::IAudioSystem> system = System().lock();
    if (system) co_await system->PlayAsync(std::move(key), volumeScale, 1.0F);
}

int AudioUtils::PlayLoop(Core::AudioKey key, float volumeScale) {
    std::shared_ptr<Core::IAudioSystem> system = System().lock();
    return system ? system->PlayLoop(std::move(key), volumeScale, 1.0F) : -1;
}

void AudioUtils::StopLoop(int handle, float targetPitch, float duration) {
    if (std::shared_ptr<Core::IAudioSystem> system = System().lock()) {
        system->StopLoop(handle, targetPitch, duration);
    }
}

}  // namespace ZazeZode::UI
