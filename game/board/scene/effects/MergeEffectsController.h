/*
 * Adds the merge event to the pooled effect base. The manager is fetched in Inject, so that must
 * come before the base's Start, which calls Subscribe.
 */
#pragma once

#include <memory>

#include "game/board/scene/effects/BaseEffectsController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class MergeManager;

// Plays at the slot of every merged item.
class MergeEffectsController final : public BaseEffectsController {
    BUNKER_TYPE("Tarnwell.Game.Board", MergeEffectsController, "Tarnwell.Runtime")

public:
    void Inject(Platform::IObjectResolver& resolver) override;

protected:
    Platform::Disposable Subscribe() override;

private:
    std::shared_ptr<MergeManager> mergeManager_;
};

}  // namespace Tarnwell::Game::Board
