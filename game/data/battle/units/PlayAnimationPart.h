#pragma once

#include <string>

#include "core/keys/AudioKey.h"
#include "game/data/battle/units/ActionPart.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// The unit plays an animation of its skeleton, starting the sound effect with it (an empty key
// plays nothing). The firing of the event of EventName ends the step, or else the end of the
// animation.
class PlayAnimationPart final : public ActionPart {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", PlayAnimationPart, "Tarnwell.Runtime")

public:
    std::string AnimationName;
    std::string EventName;
    ZazeZode::Core::AudioKey SFX;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("AnimationName", AnimationName);
        fields("EventName", EventName);
        fields("SFX", SFX);
    }
};

}  // namespace Tarnwell::Game::Data::Battle
