#include "game/start/BattleLifetimeScope.h"

namespace Tarnwell {

// In field order, each under its class and interfaces: battleController, spawnController,
// changeHealthAlertController, dodgeAlertController, stunAlertController,
// comboAlertController, regenAlertController, criticalAlertController,
// posionAlertController, lifestealAlertController.
void BattleLifetimeScope::Configure(Platform::ContainerBuilder& /*builder*/) {}

void BattleLifetimeScope::VisitFields(Platform::FieldVisitor& /*fields*/) {}

}  // namespace Tarnwell
