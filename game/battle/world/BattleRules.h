#pragma once
// Rules the battle systems share: a unit's first stat of a kind, rolls against a chance,
// directions, pending health changes and the parts of a unit's view.

#include <memory>
#include <optional>
#include <string_view>
#include <typeinfo>

#include "game/battle/world/components/AdditionalStats.h"
#include "game/battle/world/components/CurrentPart.h"
#include "game/battle/world/components/HealthChange.h"
#include "game/battle/world/components/UnitController.h"
#include "platform/ecs/World.h"
#include "platform/engine/Vector3.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Battle {

// The first stat of the class's kind among the unit's additional stats; null without one.
template <class Stat>
Stat* FindStat(Platform::Entity unit) {
    const Components::AdditionalStats* stats = unit.TryGet<Components::AdditionalStats>();
    if (stats == nullptr) return nullptr;
    for (const std::shared_ptr<Managers::Battle::StatInfo>& stat : stats->stats) {
        if (stat && stat->StatType() == Stat::Kind) return static_cast<Stat*>(stat.get());
    }
    return nullptr;
}

// The first stat of a kind, whatever its class; null without one.
Managers::Battle::StatInfo* FindStat(const Managers::Battle::StatInfoList& stats,
                                     Managers::Battle::BattleStatType kind);

// A uniform draw in [0, 1) from the shared generator; succeeds when it is at most the chance,
// so a chance of 1 or more always succeeds.
bool Roll(double chance);

// (to - from) over its length; zero when the length is not above 0.00001.
Platform::Vector3 Direction(const Platform::Vector3& from, const Platform::Vector3& to);

// A move of at most `step` from `from` towards `to`, which it never passes.
Platform::Vector3 StepTowards(const Platform::Vector3& from, const Platform::Vector3& to,
                              float step);

// Adds to the unit's pending health change, or sets it.
void AddHealthChange(Platform::Entity unit, float value);

// The part of the unit's attack in progress when it is of this kind; null otherwise.
template <class Part>
const Part* PartAs(Platform::Entity unit) {
    const Components::CurrentPart* current = unit.TryGet<Components::CurrentPart>();
    if (current == nullptr || current->part == nullptr) return nullptr;
    return typeid(*current->part) == typeid(Part) ? static_cast<const Part*>(current->part)
                                                  : nullptr;
}

// The current part of the unit's attack is done; the next one starts in the next update.
void FinishPart(Platform::Entity unit);

// The unit's action is over (its attack ended, or its stunned turn was skipped): a new ended
// action, for which regeneration and poison have not acted yet.
void EndAction(Platform::Entity unit);

// A projectile reaches its target: the shooter's hit lands on the target in this update, the
// shooter's part is done and the projectile goes. A shooter that is gone hits nothing.
void ResolveProjectileHit(Platform::Entity projectile);

// Where shots at the unit aim: its view's hit point, else where its view stands; none
// without a view.
std::optional<Platform::Vector3> AimOf(Platform::Entity unit);

// The unit's view, null before it has loaded.
IBattleUnitView* ViewOf(Platform::Entity unit);
// The anchor of the unit's alerts, null without a view or anchor.
Platform::Transform* AlertAnchorOf(Platform::Entity unit);

// The systems' own debug lines; formatted only when debug lines are kept.
template <class... Args>
void LogBattle(fmt::format_string<Args...> format, Args&&... args) {
    if (Platform::Log::MinimumLevel() > Platform::LogLevel::Debug) return;
    Platform::Log::Format(Platform::LogLevel::Debug, format, std::forward<Args>(args)...);
}

}  // namespace Tarnwell::Game::Battle
