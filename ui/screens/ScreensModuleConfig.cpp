#include "ui/screens/ScreensModuleConfig.h"

#include "core/contracts/app/IErrorHandler.h"
#include "core/contracts/app/IErrorHandlerSelector.h"
#include "core/contracts/app/IManager.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "ui/screens/AddressableScreenElement.h"
#include "ui/screens/ErrorHandlerSelector.h"
#include "ui/screens/InternetProblemHandler.h"
#include "ui/screens/SaveProblemHandler.h"
#include "ui/screens/SaveProblemNotifier.h"
#include "ui/screens/ScreenOrdersDefaultConfig.h"
#include "ui/screens/ScreenSystem.h"
#include "ui/screens/ScreensConfig.h"
#include "ui/widgets/ScalePreferences.h"

namespace ZazeZode::UI {

namespace {

// The view every display layer is made from: a canvas with its scaler.
constexpr const char* kOrderTemplate = "prefabs/screens/ScreenOrder";

}  // namespace

void ScreensModuleConfig::UseRegistered(const Core::Registry& registry) {
    auto orders = std::make_shared<ScreenOrdersDefaultConfig>();
    for (const Core::RegisteredOrder& order : registry.Orders()) {
        orders->orders.push_back(OrderElement{order.Key, order.Title});
    }
    orders->orderTemplateAddress = Platform::AssetReference{"", kOrderTemplate};
    auto screens = std::make_shared<ScreensConfig>();
    screens->SetOrdersConfig(orders);
    std::vector<std::shared_ptr<ScreenElement>> elements;
    for (const Core::RegisteredScreen& screen : registry.Screens()) {
        elements.push_back(std::make_shared<AddressableScreenElement>(
            screen.Key, screen.Title, screen.Order, Platform::AssetReference{"", screen.Address}));
    }
    screens->SetScreens(std::move(elements));
    ScreenOrdersConfig = std::move(orders);
    ScreensConfigs = {std::move(screens)};
}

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
