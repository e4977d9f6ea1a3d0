#include "services/codes/KALDOCodesModuleConfig.h"

#include "core/contracts/app/IManager.h"
#include "core/contracts/app/IPaused.h"
#include "core/modules/ConfigRegistration.h"
#include "services/codes/KALDOCodeValidator.h"
#include "services/codes/KALDOCodesManager.h"
#include "services/codes/KALDOCodesNetwork.h"

namespace ZazeZode::Modules::KALDOCodes {

void KALDOCodesModuleConfig::Register(Platform::ContainerBuilder& builder,
                                      Core::IBehaviourRoot* /*behaviourRoot*/) {
    Core::RegisterConfigInstance<Core::BaseKALDOCodesModuleConfig, Core::BaseModuleConfig>(
        builder, shared_from_this());
    builder.Register<KALDOCodesManager>().As<Core::ICodesManager, Core::IManager, Core::IPaused>();
    builder.Register<KALDOCodesNetwork>();
    builder.Register<KALDOCodeValidator>().As<Core::ICodeValidator>();
}

}  // namespace ZazeZode::Modules::KALDOCodes
