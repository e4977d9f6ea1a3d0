#include "game/battle/BattleRegistration.h"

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

namespace Tarnwell::Game::Managers::Battle {

void BattleRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<BattleState>()
        .Type<EquipmentsManager>()
        .Type<EquipmentsGenerationManager>()
        .Type<EquipmentsState>()
        .Type<GenerationToolManager>()
        .Type<GenerationToolState>()
        .Type<UpgradeGenerationState>()
        .Type<UpgradeGenerationManager, Economy::IDayUpdatable>()
        .Type<HeroManager>()
        .Type<HeroState>();
}

}  // namespace Tarnwell::Game::Managers::Battle
