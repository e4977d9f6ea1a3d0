/*
 * Binds the pooled effect base to station spawns. The base's Start calls Subscribe, which reads
 * the manager stored by Inject, so injection has to come first.
 */
#pragma once

#include <memory>

#include "game/board/scene/effects/BaseEffectsController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class StationManager;

// Plays at every slot a station filled.
class SpawnEffectsController final : public BaseEffectsController {
    BUNKER_TYPE("Tarnwell.Game.Board", SpawnEffectsController, "Tarnwell.Runtime")

public:
    void Inject(Platform::IObjectResolver& resolver) override;

protected:
    Platform::Disposable Subscribe() override;

private:
    std::shared_ptr<StationManager> stationManager_;
};

}  // namespace Tarnwell::Game::Board
