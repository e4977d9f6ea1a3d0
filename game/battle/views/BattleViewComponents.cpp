/*
 * Hands the battle's component classes to the registry in one place, which is why the headers of
 * all of them are included here and callers need only the function.
 */
#include "game/battle/views/BattleViewComponents.h"

#include "game/battle/views/BattleUnitViewController.h"
#include "game/battle/views/ChangeHealthAlertController.h"
#include "game/battle/views/ComboAlertController.h"
#include "game/battle/views/CriticalAlertController.h"
#include "game/battle/views/DodgeAlertController.h"
#include "game/battle/views/LifestealAlertController.h"
#include "game/battle/views/PoisonAlertController.h"
#include "game/battle/views/RegenAlertController.h"
#include "game/battle/views/SpawnController.h"
#include "game/battle/views/StunAlertController.h"
#include "game/battle/world/BattleController.h"
#include "platform/engine/ComponentRegistry.h"

namespace Tarnwell::Game::Battle {

// A new kind of alert needs its own line here. The shared BattleEffectAlertController isn't
// registered: it declares no type name, while its kinds, such as ChangeHealthAlertController,
// declare their own.
void RegisterBattleComponents(Platform::ComponentRegistry& registry) {
    registry.Register<BattleController>();
    registry.Register<SpawnController>();
    registry.Register<BattleUnitViewController>();
    registry.Register<ChangeHealthAlertController>();
    registry.Register<DodgeAlertController>();
    registry.Register<StunAlertController>();
    registry.Register<ComboAlertController>();
    registry.Register<RegenAlertController>();
    registry.Register<CriticalAlertController>();
    registry.Register<PoisonAlertController>();
    registry.Register<LifestealAlertController>();
}

}  // namespace Tarnwell::Game::Battle
