#pragma once

#include <memory>

#include "game/board/scene/effects/BaseEffectsController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class ChestsManager;
class ProgressItemsManager;

// A puff where a chest disappeared and where a board enemy was spawned or destroyed (when it
// had a slot).
class PoofEffectController final : public BaseEffectsController {
    BUNKER_TYPE("Tarnwell.Game.Board", PoofEffectController, "Tarnwell.Runtime")

public:
    void Inject(Platform::IObjectResolver& resolver) override;

protected:
    Platform::Disposable Subscribe() override;

private:
    std::shared_ptr<ChestsManager> chestsManager_;
    std::shared_ptr<ProgressItemsManager> progressItemManager_;
};

}  // namespace Tarnwell::Game::Board
