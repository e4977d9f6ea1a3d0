/*
 * Small helpers through which the battle systems share their rules, working on components and
 * holding no state of their own. Some only compute, such as the dice roll and the vector steps.
 * Others leave marks that systems pick up later: FinishPart raises a flag that ActionProcessSystem
 * reads, and ResolveProjectileHit sets the TryDealDamage that the hit systems consume. The view
 * lookups all go through ViewOf and pass its null on as an empty result.
 */
#include "game/battle/world/BattleRules.h"

#include "common/random/RandomUtils.h"
#include "game/battle/world/components/ActionParts.h"
#include "game/battle/world/components/BattleTags.h"
#include "game/battle/world/components/Invoker.h"
#include "game/battle/world/components/MoveToTarget.h"
#include "game/battle/world/components/TryDealDamage.h"

namespace Tarnwell::Game::Battle {

Managers::Battle::StatInfo* FindStat(const Managers::Battle::StatInfoList& stats,
                                     Managers::Battle::BattleStatType kind) {
    for (const std::shared_ptr<Managers::Battle::StatInfo>& stat : stats) {
        // Empty entries are skipped. The returned pointer is still owned by the list and must not
        // outlive it.
        if (stat && stat->StatType() == kind) return stat.get();
    }
    return nullptr;
}

bool Roll(double chance) {
    // Each call advances the shared generator, so adding or moving a roll changes the outcome of
    // later ones.
    return ZazeZode::Common::RandomUtils::Random().NextDouble() <= chance;
}

Platform::Vector3 Direction(const Platform::Vector3& from, const Platform::Vector3& to) {
    const Platform::Vector3 offset = to - from;
    const float length = offset.Length();
    // Avoids dividing by a length near zero. An offset of (3, 0, 4) has length 5 and gives (0.6,
    // 0, 0.8).
    return length > 0.00001f ? offset / length : Platform::Vector3::Zero();
}

Platform::Vector3 StepTowards(const Platform::Vector3& from, const Platform::Vector3& to,
                              float step) {
    // Returning the target itself makes the arrival exact. At distance 5, a step of 2 moves 2
    // units, while a step of 5 or more lands on it.
    if ((to - from).Length() <= step) return to;
    return from + Direction(from, to) * step;
}

void AddHealthChange(Platform::Entity unit, float value) {
    if (Components::HealthChange* change = unit.TryGet<Components::HealthChange>()) {
        // Sources add up instead of replacing each other: -30 followed by +12 leaves -18 pending.
        change->value += value;
    } else {
        unit.Set<Components::HealthChange>(value);
    }
}

void FinishPart(Platform::Entity unit) {
    if (Components::ActionParts* parts = unit.TryGet<Components::ActionParts>()) {
        parts->isNextPart = true;
    }
}

void EndAction(Platform::Entity unit) {
    unit.Add<Components::EndActiveTag>();
    unit.Remove<Components::RegenAppliedTag>();
    unit.Remove<Components::PoisonAppliedTag>();
}

void ResolveProjectileHit(Platform::Entity projectile) {
    if (!projectile.IsAlive()) return;
    const Components::Invoker* invoker = projectile.TryGet<Components::Invoker>();
    const Components::MoveToTarget* target = projectile.TryGet<Components::MoveToTarget>();
    if (invoker != nullptr && invoker->entity.IsAlive()) {
        // A projectile without a target still sets the hit, with an empty entity;
        // ApplyDamageSystem then changes no health but clears the mark, and the shooter's attack
        // goes on.
        invoker->entity.Set<Components::TryDealDamage>(target != nullptr ? target->entity
                                                                         : Platform::Entity());
        FinishPart(invoker->entity);
    }
    projectile.Add<Components::DestroyTag>();
}

std::optional<Platform::Vector3> AimOf(Platform::Entity unit) {
    IBattleUnitView* view = ViewOf(unit);
    if (view == nullptr) return std::nullopt;
    if (std::optional<Platform::Vector3> hit = view->HitPosition()) return hit;
    return view->Position();
}

IBattleUnitView* ViewOf(Platform::Entity unit) {
    const Components::UnitController* controller = unit.TryGet<Components::UnitController>();
    return controller != nullptr ? controller->unitViewController.get() : nullptr;
}

Platform::Transform* AlertAnchorOf(Platform::Entity unit) {
    IBattleUnitView* view = ViewOf(unit);
    return view != nullptr ? view->AlertAnchor() : nullptr;
}

}  // namespace Tarnwell::Game::Battle
