/*
 * Sets the module up in two stages: Register adds the services and creates the controller's node
 * at once, and a callback injects the controller after the container is built. The node is found
 * again through a weak reference; Controller and UIPrefabIconDropItem both go through it and give
 * null once the node is gone.
 */
#include "game/economy/drops/DropItemsModuleConfig.h"

#include "core/contracts/app/IManager.h"
#include "core/modules/ConfigRegistration.h"
#include "game/economy/drops/DropItemsController.h"
#include "game/economy/drops/DropItemsManager.h"
#include "platform/canvas/Canvas.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Scene.h"

namespace ZazeZode::Modules::DropItems {

void DropItemsModuleConfig::Register(Platform::ContainerBuilder& builder,
                                     Core::IBehaviourRoot* /*behaviourRoot*/) {
    Core::RegisterConfigInstance<Core::BaseDropItemsModuleConfig, Core::BaseModuleConfig>(
        builder, shared_from_this());
    builder.Register<DropItemsManager>().As<IDropItemsManager, Core::IManager>();

    // Decides who keeps the node: its parent when BehaviourNode is in a scene, otherwise this
    // config through controllerNode_.
    const bool inScene = BehaviourNode != nullptr && BehaviourNode->GetScene() != nullptr;
    Platform::Node* node = nullptr;
    if (dropItemsController) {
        Platform::InstantiateParams params;
        params.parent = inScene ? BehaviourNode : nullptr;
        node = &dropItemsController->Instantiate(params);
    } else {
        std::shared_ptr<Platform::Node> bare = Platform::Node::Create("[DropItemsSystem]");
        bare->AddComponent<Platform::Canvas>();
        bare->AddComponent<DropItemsController>();
        if (inScene) bare->SetParent(BehaviourNode, false);
        node = bare.get();
        // The local pointer ends with this block; without a parent, this copy is what keeps node
        // valid below.
        if (!inScene) controllerNode_ = bare;
    }
    node->SetName("[DropItemsSystem]");
    if (dropItemsController && !inScene) controllerNode_ = node->shared_from_this();
    controller_ = node->weak_from_this();
    // Captures the config weakly so that the callback does not keep it alive; if the config or its
    // controller is gone by then, injection is skipped.
    builder.RegisterBuildCallback([weak = weak_from_this()](Platform::IObjectResolver& resolver) {
        std::shared_ptr<DropItemsModuleConfig> self = weak.lock();
        DropItemsController* controller = self ? self->Controller() : nullptr;
        if (controller == nullptr) return;
        controller->Inject(*resolver.Resolve<DropItemsManager>(), self, &resolver);
    });
}

DropItemsController* DropItemsModuleConfig::Controller() const {
    std::shared_ptr<Platform::Node> node = controller_.lock();
    // A destroyed node can still be held by a shared pointer, so a successful lock alone is not
    // enough.
    if (!node || node->IsDestroyed()) return nullptr;
    return node->GetComponent<DropItemsController>();
}

BaseDropItem* DropItemsModuleConfig::UIPrefabIconDropItem() const {
    DropItemsController* controller = Controller();
    return controller != nullptr ? controller->uiPrefabIconDropItem.Get() : nullptr;
}

}  // namespace ZazeZode::Modules::DropItems
