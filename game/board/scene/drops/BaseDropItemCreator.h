#pragma once

#include <memory>

#include "game/board/scene/drops/IDropItemCreator.h"
#include "game/economy/drops/UIIconDropItemData.h"
#include "platform/engine/Vector3.h"

namespace Tarnwell::Game::Board {

class CamerasController;
class DropItemsCreator;

// What every creator shares: where the icons appear (a world point, projected by the board
// camera, or a point of the UI canvas) and the flight timings of the granted icons.
class BaseDropItemCreator : public IDropItemCreator {
public:
    static constexpr int defaultSpawnCount = 3;
    static constexpr float defaultTimeSpawn = 0.5f;

    explicit BaseDropItemCreator(Platform::Vector3 spawnPosition = {}, bool spawnInWorld = false)
        : SpawnPosition(spawnPosition), SpawnInWorld(spawnInWorld) {}

    Platform::Vector3 SpawnPosition;
    bool SpawnInWorld = false;

    void Inject(Platform::IObjectResolver& resolver) override;
    void CreateSpawnPosition() override;
    Platform::Task<> PostRelease() override { co_return; }

protected:
    // An icon burst with the shared timings: radius 100, fade 0.2 s, scale 0.3 s, move 1 s,
    // fade pause 0.8 s, no delay before the move.
    std::shared_ptr<ZazeZode::Modules::DropItems::UIIconDropItemData> IconBurst(
        std::shared_ptr<const Platform::Sprite> sprite, int count, Platform::Vector3 target,
        float timeSpawn) const;

    std::shared_ptr<CamerasController> camerasController_;
    std::shared_ptr<DropItemsCreator> dropItemsCreator_;
    Platform::IObjectResolver* resolver_ = nullptr;
};

}  // namespace Tarnwell::Game::Board
