/*
 * Chooses who acts first and ends the start phase by removing StartBattle, which makes later
 * updates return at once.
 */
#include "game/battle/world/systems/StartBattleSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"
#include "game/data/battle/stats/SpeedStatInfo.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void StartBattleSystem::OnAwake() {
    start_ = GetWorld().CreateFilter().With<StartBattle>().Build();
    units_ = GetWorld().CreateFilter().With<UnitController>().Without<ActiveTag>().Build();
}

void StartBattleSystem::OnUpdate(float /*deltaTime*/) {
    if (start_.IsEmpty()) return;
    Platform::Entity best;
    float bestSpeed = 0.0f;
    for (Platform::Entity unit : units_) {
        // The first unit is the fallback. With speeds 0, 5 and 5 it is replaced by the second, and
        // the third, not being greater, changes nothing.
        if (best.IsNull()) best = unit;
        const Managers::Battle::SpeedStatInfo* speed =
            FindStat<Managers::Battle::SpeedStatInfo>(unit);
        if (speed != nullptr && speed->Value > bestSpeed) {
            best = unit;
            bestSpeed = speed->Value;
        }
    }
    if (!best.IsNull()) {
        best.Add<ActiveTag>();
        // This tag is what StartAttackSystem waits for.
        best.Add<ApplyAttackTag>();
    }
    for (Platform::Entity battle : start_) battle.Remove<StartBattle>();
}

}  // namespace Tarnwell::Game::Battle
