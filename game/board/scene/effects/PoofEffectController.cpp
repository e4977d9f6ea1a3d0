/*
 * Joins up to three event streams from two managers into the one subscription handle that the base
 * class keeps. Either manager may be absent, and the other's events still play.
 */
#include "game/board/scene/effects/PoofEffectController.h"

#include "game/board/model/chests/ChestsManager.h"
#include "game/board/model/progress/ProgressItemsManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/reactive/CompositeDisposable.h"

namespace Tarnwell::Game::Board {

void PoofEffectController::Inject(Platform::IObjectResolver& resolver) {
    BaseEffectsController::Inject(resolver);
    chestsManager_ = resolver.ResolveOptional<ChestsManager>();
    progressItemManager_ = resolver.ResolveOptional<ProgressItemsManager>();
}

Platform::Disposable PoofEffectController::Subscribe() {
    auto subscriptions = std::make_shared<Platform::CompositeDisposable>();
    auto play = [this](const SlotId& slot) { Play(slot); };
    if (chestsManager_) subscriptions->Add(chestsManager_->OnDisappeared().Subscribe(play));
    if (progressItemManager_) {
        subscriptions->Add(progressItemManager_->OnSpawnItem().Subscribe(play));
        subscriptions->Add(progressItemManager_->OnItemDestroyed().Subscribe(
            [this](const ProgressItemsManager::ItemDestroyedEvent& destroyed) {
                // The slot is optional: an item destroyed without one shows no effect.
                if (destroyed.second) Play(*destroyed.second);
            }));
    }
    // The base holds a single handle, so the closure owns the whole group and disposing the handle
    // ends all its subscriptions together.
    return Platform::Disposable([subscriptions] { subscriptions->Dispose(); });
}

}  // namespace Tarnwell::Game::Board
