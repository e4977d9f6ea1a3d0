#include "core/chronometer/ChronometerModuleConfig.h"

#include <chrono>

#include "core/chronometer/ChronometerManager.h"
#include "core/chronometer/ChronometerState.h"
#include "core/chronometer/IEngineTime.h"
#include "core/contracts/device/IDeviceManager.h"
#include "core/save/ISavable.h"

namespace ZazeZode::Core {

namespace {

// Without a device module: the same monotonic clock a desktop's device module reads.
Common::PLong SteadySeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

void ChronometerModuleConfig::Register(Platform::ContainerBuilder& builder,
                                       IBehaviourRoot* /*behaviourRoot*/) {
    std::shared_ptr<ChronometerModuleConfig> self = shared_from_this();
    builder.RegisterInstance(self).As<BaseChronometerModuleConfig>();
    builder.Register<ChronometerState>().As<ISavable>();
    builder
        .Register<ChronometerManager>([self](Platform::IObjectResolver& resolver) {
            std::shared_ptr<IDeviceManager> device = resolver.ResolveOptional<IDeviceManager>();
            ChronometerManager::SystemClock clock = SteadySeconds;
            if (device) clock = [device] { return device->SystemTime(); };
            return std::make_shared<ChronometerManager>(
                self, resolver.Resolve<ChronometerState>(),
                resolver.ResolveOptional<IServerTimeManager>(), resolver.Resolve<ISaveManager>(),
                std::move(clock), resolver.ResolveOptional<IEngineTime>());
        })
        .As<IChronometerManager, IManager, IPaused, IQuited>();
}

}  // namespace ZazeZode::Core
