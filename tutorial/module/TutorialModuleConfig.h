#pragma once

#include <memory>

#include "core/modules/BaseTutorialModuleConfig.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Node.h"
#include "platform/types/TypeName.h"
#include "tutorial/engine/TutorialConditionFactory.h"
#include "tutorial/engine/TutorialController.h"
#include "tutorial/engine/TutorialTaskFactory.h"
#include "tutorial/screens/TutorialActionRegistry.h"

namespace ZazeZode::Modules::Tutorial {

// The tutorial module. It owns the three registries for the application's lifetime, made with
// the framework's own tasks and conditions; the game adds its own to them through its
// ITutorialTypesProvider types once the container is built. Register adds this config,
// TutorialsConfig and TutorialPersonsConfig (filled from the design data), TutorialState (saved),
// TutorialManager (as ITutorialManager and a manager), the registries, and the controller on a new
// "[TUTORIAL]" object, which is injected once the container is built. The program sets
// BehaviourNode, an object of the persistent scene: "[TUTORIAL]" becomes a root of that scene, so
// scene loads keep it; without one the module keeps the object (ControllerNode). Made with
// make_shared: it registers itself.
class TutorialModuleConfig final : public Core::BaseTutorialModuleConfig,
                                   public std::enable_shared_from_this<TutorialModuleConfig> {
    BUNKER_TYPE("ZazeZode.Modules.Tutorial", TutorialModuleConfig, "ZazeZode.Modules.Tutorial")

public:
    explicit TutorialModuleConfig(Platform::Node* behaviourNode = nullptr);

    Platform::Node* BehaviourNode = nullptr;

    const std::shared_ptr<TutorialTaskFactory>& TaskFactory() const { return taskFactory_; }
    const std::shared_ptr<TutorialConditionFactory>& ConditionFactory() const {
        return conditionFactory_;
    }
    const std::shared_ptr<Screens::TutorialActionRegistry>& ActionRegistry() const {
        return actionRegistry_;
    }
    // The controller Register made; null before.
    TutorialController* Controller() const { return controller_.Get(); }
    // The "[TUTORIAL]" object while it has no scene; null otherwise.
    const std::shared_ptr<Platform::Node>& ControllerNode() const { return controllerNode_; }

    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;

private:
    std::shared_ptr<TutorialTaskFactory> taskFactory_ = std::make_shared<TutorialTaskFactory>();
    std::shared_ptr<TutorialConditionFactory> conditionFactory_ =
        std::make_shared<TutorialConditionFactory>();
    std::shared_ptr<Screens::TutorialActionRegistry> actionRegistry_ =
        std::make_shared<Screens::TutorialActionRegistry>();
    Platform::ComponentRef<TutorialController> controller_;
    std::shared_ptr<Platform::Node> controllerNode_;
};

}  // namespace ZazeZode::Modules::Tutorial
