#include "tutorial/screens/TutorialViewLoader.h"

#include <functional>
#include <memory>

#include "platform/engine/Instantiate.h"
#include "platform/engine/prefab/Prefab.h"

namespace ZazeZode::Modules::Tutorial::Screens {

Platform::Task<Platform::Node*> TutorialViewLoader::Create(Platform::AssetManager& assets,
                                                           const Platform::AssetReference& asset,
                                                           Platform::Node& parent,
                                                           Platform::IObjectResolver* resolver) {
    std::weak_ptr<Platform::Node> where = parent.weak_from_this();
    std::weak_ptr<Platform::IObjectResolver> injector;
    if (resolver != nullptr) injector = resolver->weak_from_this();
    const bool inject = resolver != nullptr;
    auto made = std::make_shared<std::weak_ptr<Platform::Node>>();
    std::function<Platform::Node*(const std::shared_ptr<Platform::Prefab>&)> create =
        [where, injector, inject, made](const std::shared_ptr<Platform::Prefab>& prefab) {
            std::shared_ptr<Platform::Node> host = where.lock();
            std::shared_ptr<Platform::IObjectResolver> container = injector.lock();
            if (!host || host->IsDestroyed() || (inject && !container)) {
                return static_cast<Platform::Node*>(nullptr);
            }
            Platform::InstantiateParams params;
            params.parent = host.get();
            params.resolver = container.get();
            Platform::Node& node = Platform::Instantiate(prefab->Root(), params);
            *made = node.weak_from_this();
            return &node;
        };
    std::function<void(Platform::Node*)> destroy = [made](Platform::Node*) {
        std::shared_ptr<Platform::Node> node = made->lock();
        if (node && !node->IsDestroyed()) Platform::Destroy(*node);
    };
    Platform::Task<Platform::Node*> load =
        assets.InstantiateAsync<Platform::Prefab, Platform::Node>(asset.Key(), std::move(create),
                                                                  std::move(destroy));
    co_return co_await std::move(load);
}

void TutorialViewLoader::Release(Platform::AssetManager& assets, Platform::Node* view) {
    if (view != nullptr) assets.ReleaseInstance(view);
}

}  // namespace ZazeZode::Modules::Tutorial::Screens
