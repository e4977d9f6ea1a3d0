#pragma once

#include <vector>

#include "core/configs/BaseData.h"
#include "core/keys/AudioKey.h"
#include "ui/audio/IAudioComponent.h"

namespace ZazeZode::UI {

// One audio entry; its Id is the GUID text of its AudioKey.
class AudioData : public Core::BaseData<IAudioComponent> {
public:
    Core::AudioKey Key() const { return Core::AudioKey(Id()); }

    std::vector<PrefixEntry> GetPrefixNames() const override {
        return {{"UI/", "UI/"}, {"SFX/", "SFX/"}, {"Music/", "Music/"}};
    }
};

}  // namespace ZazeZode::UI
