/*
 * Applies the two fighters' counter stats to each other while a StartBattle entity exists.
 * CounterOf pairs a stat kind with its counter, Recalculate looks that counter up in the
 * opponent's list, and OnUpdate runs this in both directions. It has to run before
 * StartBattleSystem removes StartBattle, or the filter is empty and nothing is adjusted.
 */
#include "game/battle/world/systems/RecalculateAdditionalStatsSystem.h"

#include <optional>

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

namespace {

using Managers::Battle::BattleStatType;
using Managers::Battle::StatInfo;
using Managers::Battle::StatInfoList;

// The anti kinds themselves fall to the default and have no counter, so they are only read as
// counters and not adjusted in turn.
std::optional<BattleStatType> CounterOf(BattleStatType kind) {
    switch (kind) {
        case BattleStatType::Crit:
            return BattleStatType::AntiCrit;
        case BattleStatType::Stun:
            return BattleStatType::AntiStun;
        case BattleStatType::Poison:
            return BattleStatType::AntiPoison;
        case BattleStatType::LifeSteal:
            return BattleStatType::AntiLifeSteal;
        case BattleStatType::Combo:
            return BattleStatType::AntiCombo;
        case BattleStatType::Escape:
            return BattleStatType::AntiEscape;
        case BattleStatType::Regen:
            return BattleStatType::AntiRegen;
        default:
            return std::nullopt;
    }
}

void Recalculate(StatInfo* stat, const StatInfoList& opponent) {
    if (stat == nullptr) return;
    const std::optional<BattleStatType> counter = CounterOf(stat->StatType());
    if (!counter) return;
    // An opponent without the counter leaves the stat as it was.
    if (StatInfo* against = FindStat(opponent, *counter)) stat->AddValue(against);
}

}  // namespace

void RecalculateAdditionalStatsSystem::OnAwake() {
    start_ = GetWorld().CreateFilter().With<StartBattle>().Build();
    allies_ = GetWorld().CreateFilter().With<AllyTag, UnitController, AdditionalStats>().Build();
    enemies_ = GetWorld().CreateFilter().With<EnemyTag, UnitController, AdditionalStats>().Build();
}

void RecalculateAdditionalStatsSystem::OnUpdate(float /*deltaTime*/) {
    if (start_.IsEmpty()) return;
    const Platform::Entity ally = allies_.First();
    const Platform::Entity enemy = enemies_.First();
    // Both sides are needed; with one missing, neither side's stats are touched.
    if (ally.IsNull() || enemy.IsNull()) return;
    const StatInfoList& allyStats = ally.Get<AdditionalStats>().stats;
    const StatInfoList& enemyStats = enemy.Get<AdditionalStats>().stats;
    // The list is const, but the stats behind its pointers are changed in place.
    for (const std::shared_ptr<StatInfo>& stat : allyStats) Recalculate(stat.get(), enemyStats);
    for (const std::shared_ptr<StatInfo>& stat : enemyStats) Recalculate(stat.get(), allyStats);
}

}  // namespace Tarnwell::Game::Battle
