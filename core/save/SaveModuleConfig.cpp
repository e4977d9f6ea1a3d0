#include "core/save/SaveModuleConfig.h"

#include <memory>

#include "core/contracts/servertime/IServerTimeManager.h"
#include "core/files/IFilesManager.h"
#include "core/save/DefaultSaveSuppressor.h"
#include "core/save/LocalSaveAdapter.h"
#include "core/save/SaveAdapterState.h"
#include "core/save/SaveManager.h"

namespace ZazeZode::Core {

void SaveModuleConfig::Register(Platform::ContainerBuilder& builder,
                                IBehaviourRoot* /*behaviourRoot*/) {
    std::shared_ptr<SaveModuleConfig> self = shared_from_this();
    builder.RegisterInstance(self).As<BaseSaveModuleConfig, ISaveModuleConfig>();
    if (localSaveAdapter_) {
        builder.RegisterInstance(std::make_shared<DefaultSaveSuppressor>()).As<ISaveSuppressor>();
        builder.Register<SaveAdapterState>().As<ISavable>();
        builder
            .Register<LocalSaveAdapter>([self](Platform::IObjectResolver& resolver) {
                return std::make_shared<LocalSaveAdapter>(
                    resolver.Resolve<SaveAdapterState>(), resolver.Resolve<IFilesManager>(),
                    resolver.ResolveOptional<IServerTimeManager>(), self);
            })
            .As<ISaveAdapter, IReadableSaveAdapter, IWritableSaveAdapter, IPrimarySaveAdapter>();
    }
    builder.Register<SaveManager>().As<ISaveManager, IManager>();
}

}  // namespace ZazeZode::Core
