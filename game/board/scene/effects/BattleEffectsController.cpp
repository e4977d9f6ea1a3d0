/*
 * Feeds damage events from the progress items manager into the base class's Play, which does the
 * slot lookup and pooling.
 */
#include "game/board/scene/effects/BattleEffectsController.h"

#include "game/board/model/progress/ProgressItemsManager.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::Board {

void BattleEffectsController::Inject(Platform::IObjectResolver& resolver) {
    BaseEffectsController::Inject(resolver);
    progressItemsManager_ = resolver.ResolveOptional<ProgressItemsManager>();
}

Platform::Disposable BattleEffectsController::Subscribe() {
    // Without the manager there is nothing to listen to, and the component stays idle.
    if (!progressItemsManager_) return {};
    return progressItemsManager_->OnDealDamage().Subscribe(
        [this](const SlotId& slot) { Play(slot); });
}

}  // namespace Tarnwell::Game::Board
