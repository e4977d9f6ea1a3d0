#pragma once

#include <cstdint>

#include "game/battle/screens/LevelState.h"
#include "platform/async/Task.h"
#include "platform/engine/Component.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Battle {

// One look of a level item, for one state: shown as its own view object. The Complete look is
// this class as it is.
class LevelItemStateController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Battle", LevelItemStateController, "Tarnwell.Runtime")

public:
    LevelState levelState = LevelState::Complete;

    void VisitFields(Platform::FieldVisitor& fields) override;

    virtual Platform::Task<> Show(std::int32_t level);
    virtual Platform::Task<> Hide();
};

}  // namespace Tarnwell::Game::Battle
