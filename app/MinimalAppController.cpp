#include "app/MinimalAppController.h"

#include "core/app/CoreManagerInjectAdapter.h"
#include "core/modules/ConfigsInjectAdapter.h"
#include "core/modules/CoreModulesInjectAdapter.h"
#include "core/modules/ZazeZodeConfig.h"

namespace Bunker {

std::shared_ptr<ZazeZode::Core::CoreLifetimeScope> MakeCoreLifetimeScope(
    const std::filesystem::path& contentDir) {
    // No framework module is built yet: every slot stays empty until its module lands.
    auto modules = std::make_shared<ZazeZode::Core::ZazeZodeConfig>();
    modules->LoadModuleSettings(contentDir / "configs");

    auto scope = std::make_shared<ZazeZode::Core::CoreLifetimeScope>();
    scope->coreInjectList = {
        std::make_shared<ZazeZode::Core::CoreManagerInjectAdapter>(),
        std::make_shared<ZazeZode::Core::CoreModulesInjectAdapter>(modules),
        std::make_shared<ZazeZode::Core::ConfigsInjectAdapter>(),
    };
    return scope;
}

}  // namespace Bunker
