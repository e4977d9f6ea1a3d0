#include "debug/module/DebugModuleConfig.h"

#include <set>
#include <stdexcept>

#include "core/contracts/app/IManager.h"
#include "core/keys/KeyGenerateUtils.h"
#include "core/modules/ConfigRegistration.h"
#include "core/save/ISavable.h"
#include "debug/module/DebugCodesAdapter.h"
#include "debug/module/DebugController.h"
#include "debug/module/DebugManager.h"
#include "debug/module/DebugState.h"
#include "debug/module/IconKey.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/Scene.h"

namespace ZazeZode::Modules::Debug {

void DebugModuleConfig::Register(Platform::ContainerBuilder& builder,
                                 Core::IBehaviourRoot* /*behaviourRoot*/) {
    Core::RegisterConfigInstance<Core::BaseDebugModuleConfig, Core::BaseModuleConfig>(
        builder, shared_from_this());
    builder.Register<DebugState>().As<Core::ISavable>();
    builder.Register<DebugManager>().As<Core::IDebugManager, Core::IManager>();
    builder.Register<DebugCodesAdapter>().As<Core::ICodesAdapter>();

    std::shared_ptr<Platform::Node> node = Platform::Node::Create("[DebugSystem]");
    DebugController& controller = node->AddComponent<DebugController>();
    if (BehaviourNode != nullptr && BehaviourNode->GetScene() != nullptr) {
        node->SetParent(BehaviourNode, false);
        controllerNode_.reset();
    } else {
        controllerNode_ = node;
    }
    // Once the container is built and its instances injected; the scene owns the object.
    builder.RegisterBuildCallback([controller = Platform::ComponentRef<DebugController>(
                                       &controller)](Platform::IObjectResolver& resolver) {
        if (DebugController* built = controller.Get()) built->Inject(resolver);
    });
}

Core::KeyGenerateData DebugModuleConfig::GetKeyGenerateData() const {
    return Core::KeyGenerateData::For<IconKey>(
        [this] {
            Core::KeyGenerateData::ValuesDict values;
            std::set<std::string> names;
            for (const DebugIconsConfig& group : iconsConfigs) {
                const std::string prefix = group.GroupName.empty() ? "" : group.GroupName + "/";
                for (const IconData& icon : group.Icons) {
                    const std::string name = prefix + icon.Name;
                    if (!names.insert(name).second) {
                        throw std::invalid_argument("The debug icon " + name + " is named twice");
                    }
                    values.emplace_back(name, icon.Icon.guid);
                }
            }
            return values;
        },
        keysClassName);
}

void DebugModuleConfig::UpdateScriptFiles() const {
    Core::KeyGenerateUtils::UpdateScriptFile(GetKeyGenerateData());
}

}  // namespace ZazeZode::Modules::Debug
