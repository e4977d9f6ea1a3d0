#pragma once

#include "game/data/progression/ProgressionConfig.h"
#include "platform/assets/AssetHandle.h"
#include "platform/async/Task.h"
#include "platform/engine/ComponentRef.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace Platform {
class AssetManager;
}

namespace Tarnwell::Game::UI {

// The bunker creature of a level on a skeleton graphic: the last view row whose level is at
// most that level. Holds the loaded skeleton until the next load or its own end.
class BunkerCreatureView {
public:
    static const ZazeZode::Game::CatViewData* ViewOf(
        const ZazeZode::Game::ProgressionConfig& config, int level);

    // Completes once the creature is set, or at once when there is none to set.
    Platform::Task<> Load(Platform::AssetManager* assets,
                          const ZazeZode::Game::ProgressionConfig* config, int level,
                          Platform::ComponentRef<Platform::SkeletonGraphic> graphic);
    void Release() { handle_.Release(); }

private:
    Platform::AssetHandle<Platform::SkeletonData> handle_;
};

}  // namespace Tarnwell::Game::UI
