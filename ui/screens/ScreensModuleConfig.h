#pragma once

#include <memory>
#include <vector>

#include "core/composition/Registry.h"
#include "core/modules/BaseScreensModuleConfig.h"
#include "platform/engine/Node.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenOrdersConfig.h"
#include "ui/screens/ScreensBaseConfig.h"
#include "ui/widgets/ScalerConfig.h"

namespace ZazeZode::UI {

// Settings of the screens module: the screen configs (asked in this order), the order config
// in force and the scaler settings. The program sets BehaviourNode, the scene object the
// module's "[ScreenSystem]" object goes under; without one the object is left for the
// program to place (ScreenSystemNode).
class ScreensModuleConfig : public Core::BaseScreensModuleConfig,
                            public std::enable_shared_from_this<ScreensModuleConfig> {
    BUNKER_TYPE("ZazeZode.UI", ScreensModuleConfig, "ZazeZode.UI")

public:
    ScreensModuleConfig() : BaseScreensModuleConfig("ScreensModuleConfig") {}

    UI::ScalerConfig ScalerConfig;
    std::vector<std::shared_ptr<ScreensBaseConfig>> ScreensConfigs;
    std::shared_ptr<UI::ScreenOrdersConfig> ScreenOrdersConfig;
    Platform::Node* BehaviourNode = nullptr;

    // The registered display layers, in their stacking order, each made from the framework's
    // order template (loaded by address), and the registered screens, each loaded by address
    // on its first show.
    void UseRegistered(const Core::Registry& registry);

    // Registers this config; the ScreenSystem on a new "[ScreenSystem]" object (as itself
    // and IScreenSystem); the ScalerConfig; ScalePreferences, ErrorHandlerSelector (as
    // IErrorHandlerSelector), InternetProblemHandler and SaveProblemHandler (as
    // IErrorHandler) and SaveProblemNotifier (as IManager), built by the container.
    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;

    // The "[ScreenSystem]" object made by Register while it has no parent; null otherwise.
    const std::shared_ptr<Platform::Node>& ScreenSystemNode() const { return screenSystemNode_; }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("ScalerConfig", ScalerConfig);
    }

private:
    std::shared_ptr<Platform::Node> screenSystemNode_;
};

}  // namespace ZazeZode::UI
