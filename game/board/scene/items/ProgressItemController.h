#pragma once
// The base of the board's enemies, merchants and ads items. Merchants and ads items open a
// screen about the item they stand for; that opening is shared here.

#include <memory>

#include "core/keys/ScreenKey.h"
#include "game/board/scene/items/BaseItemController.h"
#include "platform/async/Task.h"

namespace ZazeZode::Core {
class IScreenSystem;
}

namespace Tarnwell::Game::Board {

class ProgressItemController : public BaseItemController {
public:
    void Inject(Platform::IObjectResolver& resolver) override;

protected:
    // Shows the alert-order screen of the key, not fast, with the item's saved record; ends
    // when the screen is shown, at once when the item is no longer registered.
    Platform::Task<> ShowItemScreen(ZazeZode::Core::ScreenKey screenKey);

private:
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
};

}  // namespace Tarnwell::Game::Board
