/*
 * Finds the store's item containers, injects them and starts them. Init collects them on its first
 * run, hands each the resolver, then starts them all and waits for the whole group. PostInit walks
 * the same list, so it does nothing before an Init has filled it.
 */
#include "game/ui/store/StoreContainersController.h"

#include <utility>

#include "platform/async/WhenAll.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::UI {

namespace {
// Active below root (root's own activity aside: the screen may be hidden when this runs).
void CollectActive(const Platform::Node& node, std::vector<BaseItemsContainer*>& out) {
    // An inactive child is skipped with its whole subtree: an active container under an inactive
    // parent is not found. A parent's containers come before those of its children.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        const Platform::Node& child = node.Child(i);
        if (!child.ActiveSelf()) continue;
        child.GetComponents(out);
        CollectActive(child, out);
    }
}
}  // namespace

void StoreContainersController::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = resolver.weak_from_this();
}

void StoreContainersController::Collect() {
    // The search runs once, so a container activated after the first Init is not picked up by
    // later ones.
    if (collected_) return;
    collected_ = true;
    GetNode().GetComponents(containers_);
    CollectActive(GetNode(), containers_);
}

Platform::Task<> StoreContainersController::Init() {
    std::shared_ptr<Platform::Component> keep = shared_from_this();
    Collect();
    if (std::shared_ptr<Platform::IObjectResolver> resolver = resolver_.lock()) {
        for (BaseItemsContainer* container : containers_) container->Inject(*resolver);
    }
    std::vector<Platform::Task<>> starts;
    starts.reserve(containers_.size());
    for (BaseItemsContainer* container : containers_) starts.push_back(container->Init());
    Platform::Task<> all = Platform::WhenAll(std::move(starts));
    co_await std::move(all);
}

void StoreContainersController::PostInit() {
    for (BaseItemsContainer* container : containers_) container->PostInit();
}

}  // namespace Tarnwell::Game::UI
