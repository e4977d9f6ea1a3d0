/*
 * Turns the end of an action into another attack for a unit holding Combo, by swapping
 * EndActiveTag for ApplyAttackTag.
 */
#include "game/battle/world/systems/CheckComboSystem.h"

#include "game/battle/world/BattleComponents.h"
#include "game/battle/world/BattleRules.h"

namespace Tarnwell::Game::Battle {

using namespace Components;

void CheckComboSystem::OnAwake() {
    units_ = GetWorld().CreateFilter().With<Combo, EndActiveTag>().Build();
}

void CheckComboSystem::OnUpdate(float /*deltaTime*/) {
    for (Platform::Entity unit : units_) {
        // ChangeActiveSystem needs this tag to pass the turn, so removing it keeps the unit
        // active.
        unit.Remove<EndActiveTag>();
        unit.Add<ApplyAttackTag>();
        if (const Target* target = unit.TryGet<Target>()) target->entity.Remove<ReadyActiveTag>();
        Platform::Log::Debug("COMBOOO!!!");
    }
}

}  // namespace Tarnwell::Game::Battle
