#pragma once

#include <memory>

#include "game/economy/drops/IDropItemData.h"
#include "platform/async/Task.h"

namespace Platform {
class IObjectResolver;
}

namespace Tarnwell::Game::Board {

// One burst of granted things to fly: what icon, how many, from where to which counter, and
// what each arrival does.
class IDropItemCreator {
public:
    virtual ~IDropItemCreator() = default;

    // None: nothing to fly.
    virtual Platform::Task<std::shared_ptr<ZazeZode::Modules::DropItems::IDropItemData>>
    CreateDropItems() = 0;
    virtual void CreateSpawnPosition() = 0;
    virtual Platform::Task<> PostRelease() = 0;
    virtual bool IsAvailable() const = 0;
    // Given the container and the drop creator before use.
    virtual void Inject(Platform::IObjectResolver& resolver) = 0;
};

}  // namespace Tarnwell::Game::Board
