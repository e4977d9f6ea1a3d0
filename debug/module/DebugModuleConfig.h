#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/keys/KeyGenerateData.h"
#include "core/modules/BaseDebugModuleConfig.h"
#include "debug/module/DebugIconsConfig.h"
#include "platform/engine/Node.h"
#include "platform/engine/prefab/Prefab.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Modules::Debug {

// The debug menu module, its settings read from "configs/DebugModuleConfig.json": whether the
// menu is on at every start (isEnabled), and the groups of debug icons. The program gives the
// menu's template (a prefab) and BehaviourNode, an object of the persistent scene under which
// the "[DebugSystem]" object goes. Register adds this config, DebugState (saved), DebugManager
// (as IDebugManager and a manager), DebugCodesAdapter (as a codes adapter) and the
// "[DebugSystem]" object with its DebugController, injected once the container is built;
// without a BehaviourNode the module keeps the object (ControllerNode). Made with
// make_shared: it registers itself.
class DebugModuleConfig final : public Core::BaseDebugModuleConfig,
                                public std::enable_shared_from_this<DebugModuleConfig> {
    BUNKER_TYPE("ZazeZode.Modules.Debug", DebugModuleConfig, "ZazeZode.Modules.Debug")

public:
    DebugModuleConfig() : BaseDebugModuleConfig("DebugModuleConfig") {}

    bool isEnabled = false;
    std::shared_ptr<const Platform::Prefab> debugController;
    std::string keysClassName = "IconKeys";
    std::vector<DebugIconsConfig> iconsConfigs;
    Platform::Node* BehaviourNode = nullptr;

    bool IsEnabledByDefault() const { return isEnabled; }
    const std::shared_ptr<const Platform::Prefab>& DebugMenuTemplate() const {
        return debugController;
    }
    // The "[DebugSystem]" object while it has no scene; null otherwise.
    const std::shared_ptr<Platform::Node>& ControllerNode() const { return controllerNode_; }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("isEnabled", isEnabled)("keysClassName", keysClassName);
        fields("iconsConfigs", iconsConfigs);
    }

    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;

    // The icon key table: "group/name" (or "name" without a group) to the icon's GUID, in
    // list order. Its provider throws std::invalid_argument on a name given twice.
    Core::KeyGenerateData GetKeyGenerateData() const;
    void UpdateScriptFiles() const;

private:
    std::shared_ptr<Platform::Node> controllerNode_;
};

}  // namespace ZazeZode::Modules::Debug
