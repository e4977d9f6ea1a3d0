/*
 * Hands the turn over: when one unit holds EndActiveTag and another ReadyActiveTag, the ready one
 * gets DelayChangeActive and the other loses its active tags. DelayChangeActiveSystem then runs
 * the pause down.
 */
#include "game/battle/world/systems/ChangeActiveSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void ChangeActiveSystem::Inject(Platform::IObjectResolver& resolver) {
    unitsConfig_ = resolver.ResolveOptional<Data::Battle::UnitsConfig>();
}

void ChangeActiveSystem::OnAwake() {
    active_ = GetWorld()
                  .CreateFilter()
                  .With<UnitController, EndActiveTag>()
                  .Without<DeathAnimationTag, DeadTag>()
                  .Build();
    // A unit already in its pause, starting its turn or still active is left out, so its pause is
    // not set again.
    ready_ = GetWorld()
                 .CreateFilter()
                 .With<UnitController, ReadyActiveTag>()
                 .Without<ActiveTag, DelayChangeActive, EndActiveTag, StartTurn, DeathAnimationTag,
                          DeadTag>()
                 .Build();
    // Without a config the default of 0.5 stays.
    if (unitsConfig_) delayBeforeActions_ = unitsConfig_->delayBeforeActions;
}

void ChangeActiveSystem::OnUpdate(float /*deltaTime*/) {
    // Both sides are needed; until then the tags stay and are checked again next update.
    if (active_.IsEmpty() || ready_.IsEmpty()) return;
    for (Platform::Entity unit : ready_) {
        unit.Remove<EscapeTag>();
        unit.Set<DelayChangeActive>(delayBeforeActions_);
        unit.Remove<ReadyActiveTag>();
    }
    for (Platform::Entity unit : active_) {
        unit.Remove<ActiveTag>();
        unit.Remove<EndActiveTag>();
    }
}

}  // namespace Tarnwell::Game::Battle
