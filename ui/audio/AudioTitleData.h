#pragma once

#include "core/configs/BaseTitleData.h"
#include "ui/audio/AudioData.h"
#include "ui/audio/IAudioComponent.h"

namespace ZazeZode::UI {

// The list entry of one audio entry.
class AudioTitleData : public Core::BaseTitleData<AudioData, IAudioComponent> {};

}  // namespace ZazeZode::UI
