#include "game/start/GameLifetimeScope.h"

#include <memory>

#include "game/board/scene/drops/DropItemsCreator.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell {

namespace {

template <class T>
void RegisterField(Platform::ContainerBuilder& builder, const Platform::ComponentRef<T>& field) {
    if (T* component = field.Get()) {
        builder.RegisterInstance(std::shared_ptr<T>(component->shared_from_this(), component));
    }
}

}  // namespace

// In field order, each under its class and interfaces: touchController, dragItemController,
// chooseSlotController, mainFieldController, camerasController, idleAnimationController,
// itemSpawnController, renderTextureSetup, bunkerAlert, currentMilestonesController,
// pointerHelperController; then DropItemsCreator. The loader of item views and the item
// information router are the root container's (the board scene's folder registers them), since
// screens are injected from the root.
void GameLifetimeScope::Configure(Platform::ContainerBuilder& builder) {
    RegisterField(builder, touchController);
    RegisterField(builder, dragItemController);
    RegisterField(builder, chooseSlotController);
    RegisterField(builder, mainFieldController);
    RegisterField(builder, camerasController);
    RegisterField(builder, idleAnimationController);
    RegisterField(builder, itemSpawnController);
    RegisterField(builder, renderTextureSetup);
    RegisterField(builder, bunkerAlert);
    RegisterField(builder, currentMilestonesController);
    RegisterField(builder, pointerHelperController);
    builder.Register<Game::Board::DropItemsCreator>();
}

void GameLifetimeScope::VisitFields(Platform::FieldVisitor& fields) {
    fields("touchController", touchController)("dragItemController", dragItemController);
    fields("chooseSlotController", chooseSlotController);
    fields("mainFieldController", mainFieldController)("camerasController", camerasController);
    fields("idleAnimationController", idleAnimationController);
    fields("itemSpawnController", itemSpawnController);
    fields("renderTextureSetup", renderTextureSetup)("bunkerAlert", bunkerAlert);
    fields("currentMilestonesController", currentMilestonesController);
    fields("pointerHelperController", pointerHelperController);
}

}  // namespace Tarnwell
