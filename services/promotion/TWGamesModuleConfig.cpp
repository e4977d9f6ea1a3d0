/*
 * Puts the promotion's pieces into the container in two ways: this config and the one built from
 * its settings go in as ready instances, while the state and the manager are registered as types
 * under the interfaces other code asks for.
 */
#include "services/promotion/TWGamesModuleConfig.h"

#include "core/contracts/app/IManager.h"
#include "core/modules/ConfigRegistration.h"
#include "core/save/ISavable.h"
#include "services/promotion/TWGamesConfig.h"
#include "services/promotion/TWGamesManager.h"
#include "services/promotion/TWGamesState.h"

namespace ZazeZode::Modules::TWGames {

void TWGamesModuleConfig::Register(Platform::ContainerBuilder& builder,
                                   Core::IBehaviourRoot* /*behaviourRoot*/) {
    // shared_from_this throws std::bad_weak_ptr when no shared_ptr owns this object.
    Core::RegisterConfigInstance<Core::BaseTWGamesModuleConfig, Core::BaseModuleConfig>(
        builder, shared_from_this());
    Core::RegisterConfigInstance(builder, std::make_shared<TWGamesConfig>(settings_));
    builder.Register<TWGamesState>().As<Core::BaseSavable, Core::ISavable>();
    builder.Register<TWGamesManager>().As<ITWGamesManager, Core::IManager>();
}

}  // namespace ZazeZode::Modules::TWGames
