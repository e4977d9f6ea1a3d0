#pragma once

#include "game/battle/screens/LevelItemStateController.h"

namespace Tarnwell::Game::Battle {

// The look of the level to fight: its item's view is enlarged while it shows.
class CurrentLevelStateController final : public LevelItemStateController {
    BUNKER_TYPE("Tarnwell.Game.Battle", CurrentLevelStateController, "Tarnwell.Runtime")

public:
    float scale = 1.7f;

    CurrentLevelStateController() { levelState = LevelState::Current; }

    void VisitFields(Platform::FieldVisitor& fields) override;

    Platform::Task<> Show(std::int32_t level) override;
    Platform::Task<> Hide() override;
};

}  // namespace Tarnwell::Game::Battle
