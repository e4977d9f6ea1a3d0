/*
 * Builds the battle's update pipeline: each system is created, given its services from the
 * resolver and handed to the group. The systems don't call each other here; they pass work on
 * through components of the entities, so their order carries meaning. An attack's current part is
 * chosen first, hits are marked on attackers as TryDealDamage, then the hit effects read that mark
 * and the damage step clears it. Moving a line in the list can delay an effect by an update or
 * lose it.
 */
#include "game/battle/world/BattleFeature.h"

#include <memory>

#include "game/battle/world/systems/ActionProcessSystem.h"
#include "game/battle/world/systems/ApplyComboSystem.h"
#include "game/battle/world/systems/ApplyDamageSystem.h"
#include "game/battle/world/systems/ApplyLifeStealSystem.h"
#include "game/battle/world/systems/ApplyPoisonSystem.h"
#include "game/battle/world/systems/ApplyStunSystem.h"
#include "game/battle/world/systems/BackToMoveSystem.h"
#include "game/battle/world/systems/ChangeActiveSystem.h"
#include "game/battle/world/systems/ChangeHealthSystem.h"
#include "game/battle/world/systems/CheckComboSystem.h"
#include "game/battle/world/systems/CheckDamageAnimationSystem.h"
#include "game/battle/world/systems/CheckDeadSystem.h"
#include "game/battle/world/systems/CheckDeathAnimationSystem.h"
#include "game/battle/world/systems/CheckEndBattleSystem.h"
#include "game/battle/world/systems/CheckStunSystem.h"
#include "game/battle/world/systems/ChooseTargetSystem.h"
#include "game/battle/world/systems/DealDamagePartSystem.h"
#include "game/battle/world/systems/DelayChangeActiveSystem.h"
#include "game/battle/world/systems/DestroySystem.h"
#include "game/battle/world/systems/EscapeSystem.h"
#include "game/battle/world/systems/MoveToTargetSystem.h"
#include "game/battle/world/systems/PlayAnimationSystem.h"
#include "game/battle/world/systems/PoisonDamageSystem.h"
#include "game/battle/world/systems/ProjectileDamageSystem.h"
#include "game/battle/world/systems/ProjectileMoveSystem.h"
#include "game/battle/world/systems/RecalculateAdditionalStatsSystem.h"
#include "game/battle/world/systems/RegenSystem.h"
#include "game/battle/world/systems/SpawnProjectileSystem.h"
#include "game/battle/world/systems/StartAttackSystem.h"
#include "game/battle/world/systems/StartBattleSystem.h"
#include "game/battle/world/systems/WaitAnimationSystem.h"
#include "game/battle/world/systems/WaitDamageAnimationPartSystem.h"

namespace Tarnwell::Game::Battle {

// Defined in this source file because Initialize is its one user; a call from another source file
// would find no definition to instantiate.
template <class System>
void BattleFeature::AddInjectedSystem() {
    auto system = std::make_unique<System>();
    // Services come before the system joins the group, because systems such as ApplyComboSystem
    // read their injected config in OnAwake.
    system->Inject(resolver_);
    AddSystem(std::move(system));
}

void BattleFeature::Initialize() {
    AddInjectedSystem<RecalculateAdditionalStatsSystem>();
    AddInjectedSystem<StartBattleSystem>();
    AddInjectedSystem<CheckComboSystem>();
    AddInjectedSystem<CheckStunSystem>();
    AddInjectedSystem<PoisonDamageSystem>();
    AddInjectedSystem<ChangeActiveSystem>();
    AddInjectedSystem<DelayChangeActiveSystem>();
    AddInjectedSystem<ChooseTargetSystem>();
    AddInjectedSystem<StartAttackSystem>();
    // Sets CurrentPart for the part systems below, which can run a new part in the same update.
    // The EndActiveTag it sets through EndAction can first be met by the systems above in the next
    // update.
    AddInjectedSystem<ActionProcessSystem>();
    AddInjectedSystem<PlayAnimationSystem>();
    AddInjectedSystem<WaitAnimationSystem>();
    AddInjectedSystem<SpawnProjectileSystem>();
    AddInjectedSystem<DealDamagePartSystem>();
    AddInjectedSystem<WaitDamageAnimationPartSystem>();
    AddInjectedSystem<MoveToTargetSystem>();
    AddInjectedSystem<BackToMoveSystem>();
    AddInjectedSystem<ProjectileMoveSystem>();
    AddInjectedSystem<ProjectileDamageSystem>();
    AddInjectedSystem<EscapeSystem>();
    // Life steal and combo look for attackers with TryDealDamage, so they must stay above
    // ApplyDamageSystem, which removes it.
    AddInjectedSystem<ApplyLifeStealSystem>();
    AddInjectedSystem<ApplyStunSystem>();
    AddInjectedSystem<ApplyComboSystem>();
    AddInjectedSystem<ApplyPoisonSystem>();
    AddInjectedSystem<ApplyDamageSystem>();
    AddInjectedSystem<RegenSystem>();
    // By now life steal and damage have added their amounts to the same pending HealthChange, so a
    // unit's heal and hit in one update are already summed.
    AddInjectedSystem<ChangeHealthSystem>();
    AddInjectedSystem<CheckDamageAnimationSystem>();
    AddInjectedSystem<CheckDeathAnimationSystem>();
    AddInjectedSystem<CheckDeadSystem>();
    AddInjectedSystem<DestroySystem>();
    AddInjectedSystem<CheckEndBattleSystem>();
}

}  // namespace Tarnwell::Game::Battle
