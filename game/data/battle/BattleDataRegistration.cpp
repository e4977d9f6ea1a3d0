#include "game/data/battle/BattleDataRegistration.h"

#include "core/configs/IBaseComponent.h"
#include "game/data/battle/equipments/BattleEquipmentsConfig.h"
#include "game/data/battle/equipments/EquipmentsViewConfig.h"
#include "game/data/battle/equipments/HeroConfig.h"
#include "game/data/battle/equipments/RarityChanceConfig.h"
#include "game/data/battle/levels/BattleLevelsConfig.h"
#include "game/data/battle/stats/AdditionalStatsConfig.h"
#include "game/data/battle/stats/AntiComboData.h"
#include "game/data/battle/stats/AntiCritStatData.h"
#include "game/data/battle/stats/AntiEscapeData.h"
#include "game/data/battle/stats/AntiLifeStealData.h"
#include "game/data/battle/stats/AntiPoisonData.h"
#include "game/data/battle/stats/AntiRegenData.h"
#include "game/data/battle/stats/AntiStunData.h"
#include "game/data/battle/stats/ComboData.h"
#include "game/data/battle/stats/CritData.h"
#include "game/data/battle/stats/DamageData.h"
#include "game/data/battle/stats/EscapeData.h"
#include "game/data/battle/stats/HealthData.h"
#include "game/data/battle/stats/LifeStealData.h"
#include "game/data/battle/stats/PoisonData.h"
#include "game/data/battle/stats/RegenData.h"
#include "game/data/battle/stats/SpeedData.h"
#include "game/data/battle/stats/StunData.h"
#include "game/data/battle/units/ActionsComponent.h"
#include "game/data/battle/units/BackToPosition.h"
#include "game/data/battle/units/DealDamagePart.h"
#include "game/data/battle/units/GenerationInfoComponent.h"
#include "game/data/battle/units/MoveToTargetPart.h"
#include "game/data/battle/units/PlayAnimationPart.h"
#include "game/data/battle/units/SpawnProjectilePart.h"
#include "game/data/battle/units/UnitsConfig.h"
#include "game/data/battle/units/ViewComponent.h"
#include "game/data/battle/units/WaitDamageAnimationPart.h"

namespace Tarnwell::Game::Data::Battle {

using namespace Managers::Battle;

void BattleDataRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Config<UnitsConfig>()
        .Config<BattleLevelsConfig>()
        .Config<Equipments::BattleEquipmentsConfig>()
        .Config<Equipments::EquipmentsViewConfig>()
        .Config<AdditionalStatsConfig>()
        .Config<Equipments::RarityChanceConfig>()
        .Config<Equipments::HeroConfig>();

    registry
        .JsonTypes<StatInfo, HealthStatInfo, DamageStatInfo, CritStatInfo, ComboStatInfo,
                   LifeStealStatInfo, SpeedStatInfo, StunStatInfo, PoisonStatInfo, EscapeStatInfo,
                   RegenStatInfo, AntiCritInfo, AntiStunInfo, AntiPoisonInfo, AntiLifeStealInfo,
                   AntiComboInfo, AntiEscapeInfo, AntiRegenInfo>()
        .JsonTypes<BaseStatData, HealthData, DamageData, CritData, ComboData, LifeStealData,
                   SpeedData, StunData, PoisonData, EscapeData, RegenData, AntiCritStatData,
                   AntiStunData, AntiPoisonData, AntiLifeStealData, AntiComboData, AntiEscapeData,
                   AntiRegenData>()
        .JsonTypes<IUnitComponent, ViewComponent, ActionsComponent, GenerationInfoComponent>()
        .JsonTypes<ZazeZode::Core::IBaseComponent, ViewComponent, ActionsComponent,
                   GenerationInfoComponent>()
        .JsonTypes<ActionPart, MoveToTargetPart, PlayAnimationPart, SpawnProjectilePart,
                   DealDamagePart, WaitDamageAnimationPart, BackToPosition>();
}

}  // namespace Tarnwell::Game::Data::Battle
