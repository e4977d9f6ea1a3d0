#include "ui/audio/AudioReferencesComponent.h"

#include "common/random/RandomUtils.h"

namespace ZazeZode::UI {

std::string AudioReferencesComponent::Pick() const {
    if (audioReferences.empty()) return {};
    const auto count = static_cast<std::int32_t>(audioReferences.size());
    const std::int32_t index = Common::RandomUtils::Random().Next(0, count);
    return audioReferences[static_cast<std::size_t>(index)];
}

}  // namespace ZazeZode::UI
