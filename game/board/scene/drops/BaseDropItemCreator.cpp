/*
 * Gives drop creators a shared start point and a shared icon burst. Inject has to run first,
 * because CreateSpawnPosition takes the camera from it, and IconBurst comes last, since it passes
 * on SpawnPosition as it stands at that moment.
 */
#include "game/board/scene/drops/BaseDropItemCreator.h"

#include "game/board/scene/cameras/CamerasController.h"
#include "game/board/scene/drops/DropItemsCreator.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::Board {

void BaseDropItemCreator::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
    camerasController_ = resolver.ResolveOptional<CamerasController>();
    dropItemsCreator_ = resolver.ResolveOptional<DropItemsCreator>();
}

// Call it once per point: SpawnInWorld stays set, so a second call would project the screen point
// again. Without a camera the point is left as it was.
void BaseDropItemCreator::CreateSpawnPosition() {
    if (!SpawnInWorld) return;
    Platform::Camera* camera = camerasController_ ? camerasController_->MainCamera() : nullptr;
    if (camera == nullptr) return;
    SpawnPosition = camera->WorldToScreenPoint(SpawnPosition);
    // The projected depth is dropped.
    SpawnPosition.z = 0.0f;
}

std::shared_ptr<ZazeZode::Modules::DropItems::UIIconDropItemData> BaseDropItemCreator::IconBurst(
    std::shared_ptr<const Platform::Sprite> sprite, int count, Platform::Vector3 target,
    float timeSpawn) const {
    ZazeZode::Modules::DropItems::MoveScaleFadeTimings timings;
    timings.circleRadius = 100.0f;
    return std::make_shared<ZazeZode::Modules::DropItems::UIIconDropItemData>(
        std::move(sprite), count, SpawnPosition, target, nullptr, nullptr, timings, nullptr,
        timeSpawn);
}

}  // namespace Tarnwell::Game::Board
