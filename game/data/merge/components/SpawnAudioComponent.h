#pragma once

#include <string>

#include "core/configs/BaseComponent.h"
#include "core/keys/AudioKey.h"
#include "game/data/merge/IMergeItemComponent.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// The sound played when the item is created on the field.
class SpawnAudioComponent : public Core::BaseComponent, public IMergeItemComponent {
    BUNKER_TYPE("ZazeZode.Game", SpawnAudioComponent, "ZazeZode.Game")

public:
    Core::AudioKey SpawnAudio;

    std::string Title() const override { return "Audio for spawn"; }
    void VisitFields(Platform::JsonFields& fields) override { fields("SpawnAudio", SpawnAudio); }
};

}  // namespace ZazeZode::Game
