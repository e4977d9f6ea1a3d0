#include "core/modules/LocalFilesModuleConfig.h"

#include <utility>

#include "core/coder/Base64Coder.h"
#include "core/contracts/app/IManager.h"
#include "core/files/ICoder.h"
#include "core/files/IFilesManager.h"
#include "core/files/LocalFilesManager.h"
#include "core/modules/ConfigRegistration.h"

namespace ZazeZode::Core {

LocalFilesModuleConfig::LocalFilesModuleConfig(LocalFilesSettings roots, const CoderSettings& coder,
                                               std::shared_ptr<IFileWriter> disk)
    : BaseFilesModuleConfig(AssetName, coder.Salt),
      roots_(std::move(roots)),
      builtInSalt_(coder.BuiltInSalt),
      disk_(std::move(disk)) {}

void LocalFilesModuleConfig::Register(Platform::ContainerBuilder& builder, IBehaviourRoot*) {
    RegisterConfigInstance<BaseFilesModuleConfig, BaseModuleConfig, IFilesModuleConfig>(
        builder, shared_from_this());
    builder
        .Register<Base64Coder>([builtInSalt = builtInSalt_](Platform::IObjectResolver& resolver) {
            return std::make_shared<Base64Coder>(resolver.Resolve<IFilesModuleConfig>(),
                                                 builtInSalt);
        })
        .As<ICoder>();
    builder
        .Register<LocalFilesManager>(
            [roots = roots_, disk = disk_](Platform::IObjectResolver& resolver) {
                return std::make_shared<LocalFilesManager>(resolver.Resolve<ICoder>(), roots, disk);
            })
        .As<IFilesManager, IManager>();
}

}  // namespace ZazeZode::Core
