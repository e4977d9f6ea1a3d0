/*
 * Wires the tutorial module into the container in stages. The constructor puts the framework's
 * types into the factories; Register then enters the services and registries and creates the
 * controller's object. A build callback lets the game's providers add their types and injects the
 * controller last. The same registry objects are used throughout, so types added in the callback
 * reach whoever resolved them from the container.
 */
#include "tutorial/module/TutorialModuleConfig.h"

#include "core/configs/IConfig.h"
#include "core/configs/IJsonConfig.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/tutorial/ITutorialManager.h"
#include "core/modules/ConfigRegistration.h"
#include "core/save/ISavable.h"
#include "platform/engine/Scene.h"
#include "tutorial/engine/TutorialManager.h"
#include "tutorial/engine/TutorialPersonsConfig.h"
#include "tutorial/engine/TutorialState.h"
#include "tutorial/engine/TutorialsConfig.h"
#include "tutorial/module/FrameworkTutorialTypes.h"
#include "tutorial/module/ITutorialTypesProvider.h"

namespace ZazeZode::Modules::Tutorial {

TutorialModuleConfig::TutorialModuleConfig(Platform::Node* behaviourNode)
    : BaseTutorialModuleConfig("TutorialModuleConfig"), BehaviourNode(behaviourNode) {
    // The factories already exist here, because member initialisers run before the constructor
    // body.
    FrameworkTutorialTypes::Add(*taskFactory_, *conditionFactory_);
}

void TutorialModuleConfig::Register(Platform::ContainerBuilder& builder,
                                    Core::IBehaviourRoot* /*behaviourRoot*/) {
    // shared_from_this needs a shared_ptr that owns the module; without one it throws
    // std::bad_weak_ptr.
    Core::RegisterConfigInstance<Core::BaseTutorialModuleConfig, Core::BaseModuleConfig>(
        builder, shared_from_this());
    Core::RegisterConfigClass<TutorialsConfig>(builder);
    Core::RegisterConfigClass<TutorialPersonsConfig>(builder);
    builder.Register<TutorialState>().As<Core::BaseSavable, Core::ISavable>();
    builder.Register<TutorialManager>().As<Core::ITutorialManager, Core::IManager>();
    builder.RegisterInstance(taskFactory_);
    builder.RegisterInstance(conditionFactory_);
    builder.RegisterInstance(actionRegistry_);

    std::shared_ptr<Platform::Node> node = Platform::Node::Create("[TUTORIAL]");
    TutorialController& controller = node->AddComponent<TutorialController>();
    controller_ = Platform::ComponentRef<TutorialController>(&controller);
    // A null BehaviourNode and one that is not in a scene are treated alike: both leave scene
    // null.
    Platform::Scene* scene = BehaviourNode != nullptr ? BehaviourNode->GetScene() : nullptr;
    if (scene != nullptr) {
        node->MoveToScene(*scene);
        // Drops a node kept by an earlier Register, so that ControllerNode is null whenever a
        // scene holds the object.
        controllerNode_.reset();
    } else {
        // The local pointer ends with Register; this member keeps the node alive beyond it.
        controllerNode_ = node;
    }
    // Once the container is built and its instances injected; the scene owns the object.
    builder.RegisterBuildCallback(
        [self = weak_from_this(), controller = controller_](Platform::IObjectResolver& resolver) {
            // The weak pointer keeps the callback from prolonging the module's life. If the module
            // is gone the providers are skipped, yet the controller is still injected.
            if (std::shared_ptr<TutorialModuleConfig> module = self.lock()) {
                for (const std::shared_ptr<ITutorialTypesProvider>& provider :
                     resolver.ResolveAll<ITutorialTypesProvider>()) {
                    provider->AddTypes(*module->taskFactory_, *module->conditionFactory_,
                                       *module->actionRegistry_);
                }
            }
            // Stays after the provider loop, since types added once the registries are built would
            // come too late. Get gives null if the object was destroyed meanwhile.
            if (TutorialController* built = controller.Get()) built->Inject(resolver);
        });
}

}  // namespace ZazeZode::Modules::Tutorial
