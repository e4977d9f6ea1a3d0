/*
 * Starts a counter and switches its node by IsActive. Init subscribes first and then updates once,
 * as Follow reacts only to later events.
 */
#include "game/ui/rewards/BaseCounter.h"

#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

void BaseCounter::Inject(Platform::IObjectResolver& resolver) {
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

Platform::Task<> BaseCounter::Init() {
    Subscribe();
    UpdateView();
    co_return;
}

void BaseCounter::UpdateView() {
    // Hiding the node does not end the subscriptions, so a later event can show it again.
    GetNode().SetActive(IsActive());
}

}  // namespace Tarnwell::Game::UI
