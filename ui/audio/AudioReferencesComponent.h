#pragma once

#include <string>
#include <vector>

#include "platform/types/TypeName.h"
#include "ui/audio/AudioComponent.h"

namespace ZazeZode::UI {

// The clips an entry may play, by asset key (address or GUID); one is picked per play.
class AudioReferencesComponent : public AudioComponent {
    BUNKER_TYPE("ZazeZode.UI", AudioReferencesComponent, "ZazeZode.UI")

public:
    std::vector<std::string> audioReferences;

    // One of the clips' keys, chosen uniformly at random; empty for an empty list.
    std::string Pick() const;

    std::string Title() const override { return "Ассеты для звука"; }
    void VisitFields(Platform::JsonFields& fields) override {
        fields("audioReferences", audioReferences);
    }
};

}  // namespace ZazeZode::UI
