#pragma once
// Which information screen a board item opens: the description of an enemy or merchant, the
// chain information of anything else; nothing while the tutorial overlay is up.

#include <memory>

#include "game/data/keys/MergeItemKey.h"
#include "platform/types/TypeName.h"

namespace Platform {
class IObjectResolver;
}
namespace ZazeZode::Core {
class IScreenSystem;
}

namespace Tarnwell::Game::Board {

class BaseItemController;

class ItemsInfoRouter {
    BUNKER_TYPE("Tarnwell.Game.Board", ItemsInfoRouter, "Tarnwell.Runtime")

public:
    explicit ItemsInfoRouter(Platform::IObjectResolver& resolver);
    explicit ItemsInfoRouter(std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem)
        : screenSystem_(std::move(screenSystem)) {}

    // Neither waits for the screen.
    void OpenControllerInfo(const BaseItemController& baseItemController);
    void ShowChainInfo(const ZazeZode::Game::MergeItemKey& itemKey);

private:
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
};

}  // namespace Tarnwell::Game::Board
