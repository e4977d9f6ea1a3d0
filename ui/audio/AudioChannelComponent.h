#pragma once

#include <string>

#include "core/contracts/audio/AudioChannel.h"
#include "platform/types/TypeName.h"
#include "ui/audio/AudioComponent.h"

namespace ZazeZode::UI {

// Which output an entry plays on.
class AudioChannelComponent : public AudioComponent {
    BUNKER_TYPE("ZazeZode.UI", AudioChannelComponent, "ZazeZode.UI")

public:
    Core::AudioChannel Channel = Core::AudioChannel::None;

    std::string Title() const override { return "Канал для звука"; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Channel", Channel); }
};

}  // namespace ZazeZode::UI
