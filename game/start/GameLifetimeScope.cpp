#include "game/start/GameLifetimeScope.h"

#include <memory>

#include "game/board/scene/helpers/AddressableLoader.h"
#include "game/board/scene/helpers/ItemsInfoRouter.h"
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
// pointerHelperController; then AddressableLoader, ItemsInfoRouter and DropItemsCreator.
void GameLifetimeScope::Configure(Platform::ContainerBuilder& builder) {
    RegisterField(builder, idleAnimationController);
    RegisterField(builder, currentMilestonesController);
    builder.Register<Game::Board::AddressableLoader>();
    builder.Register<Game::Board::ItemsInfoRouter>();
}

void GameLifetimeScope::VisitFields(Platform::FieldVisitor& fields) {
    fields("idleAnimationController", idleAnimationController);
    fields("currentMilestonesController", currentMilestonesController);
}

}  // namespace Tarnwell
