#include "game/start/GameLifetimeScope.h"

namespace Tarnwell {

// In field order, each under its class and interfaces: touchController, dragItemController,
// chooseSlotController, mainFieldController, camerasController, idleAnimationController,
// itemSpawnController, renderTextureSetup, bunkerAlert, currentMilestonesController,
// pointerHelperController; then AddressableLoader, ItemsInfoRouter and DropItemsCreator.
void GameLifetimeScope::Configure(Platform::ContainerBuilder& /*builder*/) {}

void GameLifetimeScope::VisitFields(Platform::FieldVisitor& /*fields*/) {}

}  // namespace Tarnwell
