#include "ui/screens/ScreensModuleConfig.h"

#include "core/contracts/app/IErrorHandler.h"
#include "core/contracts/app/IErrorHandlerSelector.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "ui/screens/ErrorHandlerSelector.h"
#include "ui/screens/InternetProblemHandler.h"
#include "ui/screens/SaveProblemHandler.h"
#include "ui/screens/SaveProblemNotifier.h"
#include "ui/screens/ScreenSystem.h"
#include "ui/widgets/ScalePreferences.h"

namespace ZazeZode::UI {

void ScreensModuleConfig::Register(Platform::ContainerBuilder& builder,
                                   Core::IBehaviourRoot* /*behaviourRoot*/) {
    builder.RegisterInstance(shared_from_this()).As<Core::BaseScreensModuleConfig>();

    std::shared_ptr<Platform::Node> node = Platform::Node::Create("[ScreenSystem]");
    ScreenSystem& system = node->AddComponent<ScreenSystem>();
    if (BehaviourNode != nullptr) {
        node->SetParent(BehaviourNode, false);
        screenSystemNode_.reset();
    } else {
        screenSystemNode_ = node;
    }
    builder.RegisterInstance(std::static_pointer_cast<ScreenSystem>(system.shared_from_this()))
        .As<Core::IScreenSystem>();

    builder.RegisterInstance(std::make_shared<UI::ScalerConfig>(ScalerConfig));
    builder.Register<ScalePreferences>();
    builder.Register<ErrorHandlerSelector>().As<Core::IErrorHandlerSelector>();
    builder.Register<InternetProblemHandler>().As<Core::IErrorHandler>();
    builder.Register<SaveProblemHandler>().As<Core::IErrorHandler>();
    builder.Register<SaveProblemNotifier>().As<Core::IManager>();
}

}  // namespace ZazeZode::UI
