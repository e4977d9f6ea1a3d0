/*
 * Collects the store services that the derived card containers reach through the protected
 * getters.
 */
#include "game/ui/store/BaseItemsContainer.h"

#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI {

void BaseItemsContainer::VisitFields(Platform::FieldVisitor& fields) {
    fields("container", container)("generalContainer", generalContainer);
}

void BaseItemsContainer::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = resolver.weak_from_this();
    // The getters dereference these three without a check, so they may be called only after
    // injection, which IsInjected reports.
    storeManager_ = resolver.Resolve<Economy::StoreManager>();
    storeState_ = resolver.Resolve<Economy::StoreState>();
    storeConfig_ = resolver.Resolve<ZazeZode::Game::StoreConfig>();
    screenDisposables_ = resolver.ResolveOptional<ZazeZode::UI::ScreenDisposables>();
}

}  // namespace Tarnwell::Game::UI
