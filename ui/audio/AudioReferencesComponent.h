#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/IAudioClipProvider.h"
#include "platform/types/TypeName.h"
#include "ui/audio/AudioComponent.h"

namespace ZazeZode::UI {

// The clips an entry may play, by asset key (address or GUID); one is picked per play.
class AudioReferencesComponent : public AudioComponent {
    BUNKER_TYPE("ZazeZode.UI", AudioReferencesComponent, "ZazeZode.UI")

public:
    std::vector<std::string> audioReferences;

    // One of the clips, chosen uniformly at random; null for an empty list or a clip that
    // cannot be had.
    std::shared_ptr<Platform::AudioClip> Get(Platform::IAudioClipProvider& clips) const;

    std::string Title() const override { return "Ассеты для звука"; }
    void VisitFields(Platform::JsonFields& fields) override {
        fields("audioReferences", audioReferences);
    }
};

}  // namespace ZazeZode::UI
