#pragma once

#include "core/configs/BaseComponent.h"
#include "ui/audio/IAudioComponent.h"

namespace ZazeZode::UI {

// Base of the audio entry components.
class AudioComponent : public Core::BaseComponent, public IAudioComponent {};

}  // namespace ZazeZode::UI
