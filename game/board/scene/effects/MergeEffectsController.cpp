/*
 * Connects the merge manager's event to the base class's Play, passing on the slot that each merge
 * reports.
 */
#include "game/board/scene/effects/MergeEffectsController.h"

#include "game/board/model/merge/MergeManager.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::Board {

void MergeEffectsController::Inject(Platform::IObjectResolver& resolver) {
    BaseEffectsController::Inject(resolver);
    mergeManager_ = resolver.ResolveOptional<MergeManager>();
}

Platform::Disposable MergeEffectsController::Subscribe() {
    // An empty handle is enough here; the pool still works for direct calls.
    if (!mergeManager_) return {};
    return mergeManager_->OnMerge().Subscribe([this](const SlotId& slot) { Play(slot); });
}

}  // namespace Tarnwell::Game::Board
