#pragma once
// The battle's tags: components without data, kept together since each is one line.

namespace Tarnwell::Game::Battle::Components {

// On the battle entity until the first update has handled it.
struct StartBattle {};
struct AllyTag {};
struct EnemyTag {};
struct ProjectileTag {};
// The unit whose turn it is.
struct ActiveTag {};
// The unit shall start an attack.
struct ApplyAttackTag {};
// The unit's action is over.
struct EndActiveTag {};
// The unit may take the next turn.
struct ReadyActiveTag {};
// The unit's turn begins.
struct StartTurn {};
// The unit dodged the last hit.
struct EscapeTag {};
struct DamageAnimationTag {};
struct DeathAnimationTag {};
struct DeadTag {};
// Remove the entity at the next destroy pass.
struct DestroyTag {};
// Regeneration, and a poison tick, have acted for the unit's current ended action: each acts
// once per ended action, however long the turn takes to pass.
struct RegenAppliedTag {};
struct PoisonAppliedTag {};

}  // namespace Tarnwell::Game::Battle::Components
