#include "game/battle/world/systems/ChangeHealthSystem.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "game/battle/views/ChangeHealthEffectInfo.h"
#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

namespace {

constexpr std::string_view kDeath = "death";
constexpr std::string_view kDamage = "damage";

}  // namespace

void ChangeHealthSystem::Inject(Platform::IObjectResolver& resolver) {
    alert_ = resolver.ResolveOptional<ChangeHealthAlertController>();
}

void ChangeHealthSystem::OnAwake() {
    units_ = GetWorld()
                 .CreateFilter()
                 .With<Health, HealthChange>()
                 .Without<DeathAnimationTag, DeadTag>()
                 .Build();
}

void ChangeHealthSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity unit : units_) {
        const float change = unit.Get<HealthChange>().value;
        Health& health = unit.Get<Health>();
        const float next =
            std::min(std::max(0.0f, health.currentValue.Value() + change), health.maxValue);
        if (alert_) {
            const ChangeHealthEffectInfo changed(change);
            alert_->ShowAlert(&changed, AlertAnchorOf(unit));
        }
        health.currentValue.SetValue(next);
        if (change < 0.0f) {
            IBattleUnitView* view = ViewOf(unit);
            if (next <= 0.0f) {
                unit.Set<PlayAnimation>(std::string(kDeath), std::string(), false);
                if (view != nullptr) view->PlayAnimation(std::string(kDeath), false, false);
                // The death takes the place of a running hit animation.
                unit.Remove<DamageAnimationTag>();
                unit.Add<DeathAnimationTag>();
            } else {
                // A hit during the hit animation keeps it running; one that comes when it has
                // completed, or when its request was taken by another wait, starts it again, or
                // nothing would complete the new request.
                const PlayAnimation* running = unit.TryGet<PlayAnimation>();
                const bool restart =
                    !unit.Has<DamageAnimationTag>() || running == nullptr || running->isCompleted;
                unit.Set<PlayAnimation>(std::string(kDamage), std::string(), false);
                if (restart) {
                    if (view != nullptr) view->PlayAnimation(std::string(kDamage), false, true);
                    unit.Add<DamageAnimationTag>();
                }
            }
        } else if (unit.Remove<DamageSource>()) {
            // A hit that took no health starts no hit animation: the unit is ready at once.
            unit.Add<ReadyActiveTag>();
        }
        unit.Remove<HealthChange>();
    }
}

}  // namespace Tarnwell::Game::Battle
