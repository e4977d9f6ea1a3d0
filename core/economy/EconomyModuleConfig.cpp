#include "core/economy/EconomyModuleConfig.h"

#include "core/contracts/app/IManager.h"
#include "core/economy/PricesManager.h"
#include "core/economy/RewardsManager.h"

namespace ZazeZode::Modules::Economy {

void EconomyModuleConfig::Register(Platform::ContainerBuilder& builder,
                                   Core::IBehaviourRoot* /*behaviourRoot*/) {
    builder.RegisterInstance(shared_from_this())
        .As<Core::BaseEconomyModuleConfig, Core::BaseModuleConfig>();
    builder.Register<PricesManager>().As<Contracts::IPricesManager, Core::IManager>();
    builder.Register<RewardsManager>().As<Contracts::IRewardsManager, Core::IManager>();
}

}  // namespace ZazeZode::Modules::Economy
