#include "game/battle/BattleRegistration.h"

#include "game/battle/model/BattleManager.h"
#include "game/battle/model/BattleState.h"
#include "game/battle/model/equipments/EquipmentsManager.h"
#include "game/battle/model/equipments/EquipmentsState.h"
#include "game/battle/model/generation/EquipmentsGenerationManager.h"
#include "game/battle/model/hero/HeroManager.h"
#include "game/battle/model/hero/HeroState.h"
#include "game/battle/model/tool/GenerationToolManager.h"
#include "game/battle/model/tool/GenerationToolState.h"
#include "game/battle/model/tool/UpgradeGenerationManager.h"
#include "game/battle/model/tool/UpgradeGenerationState.h"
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

namespace Tarnwell::Game::Managers::Battle {

void BattleRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<BattleManager, Economy::IBattleManager>()
        .Type<BattleState>()
        .Type<EquipmentsManager>()
        .Type<EquipmentsGenerationManager>()
        .Type<EquipmentsState>()
        .Type<GenerationToolManager>()
        .Type<GenerationToolState>()
        .Type<UpgradeGenerationState>()
        .Type<UpgradeGenerationManager, Economy::IDayUpdatable>()
        .Type<HeroManager>()
        .Type<HeroState>();

    using namespace Game::Battle;
    registry.Component<BattleController>()
        .Component<SpawnController>()
        .Component<BattleUnitViewController>()
        .Component<ChangeHealthAlertController>()
        .Component<DodgeAlertController>()
        .Component<StunAlertController>()
        .Component<ComboAlertController>()
        .Component<RegenAlertController>()
        .Component<CriticalAlertController>()
        .Component<PoisonAlertController>()
        .Component<LifestealAlertController>();
}

}  // namespace Tarnwell::Game::Managers::Battle
