/*
 * Supplies the shared effect base with one event source. Inject has to run before the base's
 * Start, because that is when Subscribe reads the manager kept here.
 */
#pragma once

#include <memory>

#include "game/board/scene/effects/BaseEffectsController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class ProgressItemsManager;

// Plays at the slot of every hit board enemy.
class BattleEffectsController final : public BaseEffectsController {
    BUNKER_TYPE("Tarnwell.Game.Board", BattleEffectsController, "Tarnwell.Runtime")

public:
    void Inject(Platform::IObjectResolver& resolver) override;

protected:
    Platform::Disposable Subscribe() override;

private:
    std::shared_ptr<ProgressItemsManager> progressItemsManager_;
};

}  // namespace Tarnwell::Game::Board
