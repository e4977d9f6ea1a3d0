/*
 * Loads an offer's prefab and instantiates it through the asset manager, which is given one
 * callback to make the node and one to destroy it. The load may finish much later than the call,
 * so the callbacks hold weak pointers to the parent and the resolver and check them when they run.
 * Release hands the node back to the same manager.
 */
#include "game/ui/offers/OfferViewLoader.h"

#include <functional>
#include <memory>

#include "platform/engine/Instantiate.h"
#include "platform/engine/prefab/Prefab.h"

namespace Tarnwell::Game::UI {

Platform::Task<Platform::Node*> OfferViewLoader::Create(Platform::AssetManager& assets,
                                                        Platform::AssetReference asset,
                                                        Platform::Node& parent,
                                                        Platform::IObjectResolver& resolver) {
    std::weak_ptr<Platform::Node> where = parent.weak_from_this();
    std::weak_ptr<Platform::IObjectResolver> injector = resolver.weak_from_this();
    // Shared by both callbacks: create records the node here and destroy reads it, so a node
    // already gone is noticed.
    auto made = std::make_shared<std::weak_ptr<Platform::Node>>();
    std::function<Platform::Node*(const std::shared_ptr<Platform::Prefab>&)> create =
        [where, made, injector](const std::shared_ptr<Platform::Prefab>& prefab) {
            std::shared_ptr<Platform::Node> host = where.lock();
            std::shared_ptr<Platform::IObjectResolver> resolver = injector.lock();
            // The parent can be destroyed or the resolver freed while the asset loads; null then
            // tells the caller that nothing was made.
            if (!host || host->IsDestroyed() || !resolver) {
                return static_cast<Platform::Node*>(nullptr);
            }
            Platform::InstantiateParams params;
            params.parent = host.get();
            params.resolver = resolver.get();
            Platform::Node& node = Platform::Instantiate(prefab->Root(), params);
            *made = node.weak_from_this();
            return &node;
        };
    std::function<void(Platform::Node*)> destroy = [made](Platform::Node*) {
        // The raw argument is ignored because it may point to a node that was already destroyed,
        // for example together with its parent; the weak pointer shows that, and the node is not
        // destroyed twice.
        std::shared_ptr<Platform::Node> node = made->lock();
        if (node && !node->IsDestroyed()) Platform::Destroy(*node);
    };
    Platform::Task<Platform::Node*> load =
        assets.InstantiateAsync<Platform::Prefab, Platform::Node>(asset.Key(), std::move(create),
                                                                  std::move(destroy));
    co_return co_await std::move(load);
}

void OfferViewLoader::Release(Platform::AssetManager& assets, Platform::Node* view) {
    if (view != nullptr) assets.ReleaseInstance(view);
}

}  // namespace Tarnwell::Game::UI
