/*
 * Puts the module's config, state, manager and network into the container, so that each can be
 * resolved by the others.
 */
#include "services/kaldo/KALDOConnectionConfig.h"

#include <utility>

#include "core/contracts/app/IManager.h"
#include "core/contracts/app/IPaused.h"
#include "core/contracts/app/IQuited.h"
#include "core/modules/ConfigRegistration.h"
#include "services/kaldo/KALDOManager.h"
#include "services/kaldo/KALDONetwork.h"
#include "services/kaldo/KALDOState.h"

namespace ZazeZode::Modules::KALDO {

KALDOConnectionConfig::KALDOConnectionConfig(KALDOConnectionSettings settings)
    : BaseKALDOConnectionConfig("KALDOConnectionConfig"), settings_(std::move(settings)) {}

void KALDOConnectionConfig::Register(Platform::ContainerBuilder& builder,
                                     Core::IBehaviourRoot* /*behaviourRoot*/) {
    // One instance serves all three contracts, so their readers see the same settings.
    // shared_from_this needs a shared_ptr to own this object already.
    Core::RegisterConfigInstance<Core::BaseKALDOConnectionConfig, Core::BaseModuleConfig,
                                 Core::IKALDOConnectionConfig>(builder, shared_from_this());
    // The manager and the network both resolve KALDOState in their constructors.
    builder.Register<KALDOState>();
    builder.Register<KALDOManager>()
        .As<Core::IKALDOManager, Core::IManager, Core::IPaused, Core::IQuited>();
    builder.Register<KALDONetwork>();
}

}  // namespace ZazeZode::Modules::KALDO
