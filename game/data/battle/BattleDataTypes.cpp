#include "game/data/battle/BattleDataTypes.h"

#include "core/configs/IBaseComponent.h"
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
#include "game/data/battle/units/ViewComponent.h"
#include "game/data/battle/units/WaitDamageAnimationPart.h"
#include "platform/json/JsonTypes.h"

namespace Tarnwell::Game::Data::Battle {

namespace {

using namespace Managers::Battle;
using Platform::JsonTypes;

template <class... T>
void Stats() {
    (JsonTypes<StatInfo>::Register<T>(), ...);
}

template <class... T>
void Descriptions() {
    (JsonTypes<BaseStatData>::Register<T>(), ...);
}

template <class... T>
void UnitComponents() {
    (JsonTypes<IUnitComponent>::Register<T>(), ...);
    (JsonTypes<ZazeZode::Core::IBaseComponent>::Register<T>(), ...);
}

template <class... T>
void ActionParts() {
    (JsonTypes<ActionPart>::Register<T>(), ...);
}

}  // namespace

void BattleDataTypes::Register() {
    Stats<HealthStatInfo, DamageStatInfo, CritStatInfo, ComboStatInfo, LifeStealStatInfo,
          SpeedStatInfo, StunStatInfo, PoisonStatInfo, EscapeStatInfo, RegenStatInfo, AntiCritInfo,
          AntiStunInfo, AntiPoisonInfo, AntiLifeStealInfo, AntiComboInfo, AntiEscapeInfo,
          AntiRegenInfo>();
    Descriptions<HealthData, DamageData, CritData, ComboData, LifeStealData, SpeedData, StunData,
                 PoisonData, EscapeData, RegenData, AntiCritStatData, AntiStunData, AntiPoisonData,
                 AntiLifeStealData, AntiComboData, AntiEscapeData, AntiRegenData>();
    UnitComponents<ViewComponent, ActionsComponent, GenerationInfoComponent>();
    ActionParts<MoveToTargetPart, PlayAnimationPart, SpawnProjectilePart, DealDamagePart,
                WaitDamageAnimationPart, BackToPosition>();
}

}  // namespace Tarnwell::Game::Data::Battle
