#include "ui/audio/AudioRegistration.h"

#include "ui/audio/AudioConfig.h"

namespace ZazeZode::UI {

void AudioRegistration::Register(Core::Registry& registry) {
    registry.Config<AudioConfig>();
}

}  // namespace ZazeZode::UI
