#include "ui/audio/AudioReferencesComponent.h"

#include "common/random/RandomUtils.h"

namespace ZazeZode::UI {

std::shared_ptr<Platform::AudioClip> AudioReferencesComponent::Get(
    Platform::IAudioClipProvider& clips) const {
    if (audioReferences.empty()) return nullptr;
    const auto count = static_cast<std::int32_t>(audioReferences.size());
    const std::int32_t index = Common::RandomUtils::Random().Next(0, count);
    return clips.GetClip(audioReferences[static_cast<std::size_t>(index)]);
}

}  // namespace ZazeZode::UI
