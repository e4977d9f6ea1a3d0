/*
 * Polls the skeleton until its animation state exists, the time runs out or the component is gone,
 * and reports true just for the first.
 */
#include "game/battle/screens/equipments/SkeletonReady.h"

#include <memory>
#include <utility>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/WaitUntil.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI::Equipments {

Platform::Task<bool> SkeletonReady(Platform::SkeletonComponent& skeleton) {
    if (skeleton.GetAnimationState() != nullptr) co_return true;
    // Held weakly, so the wait does not prolong the component's life; the reference parameter is
    // not used after the await.
    std::weak_ptr<Platform::Component> weak = skeleton.weak_from_this();
    Platform::CancellationTokenSource timeout;
    timeout.CancelAfter(2.0);
    // Made before the await: a lambda inside the awaited expression is destroyed twice by the
    // compiler.
    Platform::Task<bool> loaded = Platform::WaitUntil(
        [weak] {
            std::shared_ptr<Platform::Component> alive = weak.lock();
            // A destroyed skeleton ends the wait at once, and the expired check on the last line
            // turns that into false.
            return !alive ||
                   static_cast<Platform::SkeletonComponent&>(*alive).GetAnimationState() != nullptr;
        },
        timeout.Token());
    const bool ready = co_await std::move(loaded);
    co_return ready && !weak.expired();
}

}  // namespace Tarnwell::Game::UI::Equipments
