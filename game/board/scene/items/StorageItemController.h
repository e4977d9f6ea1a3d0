#pragma once
// A storage on the board: a tap opens its screen; each change of its content plays its
// "action" animation once.

#include <memory>

#include "game/board/scene/items/BaseItemController.h"
#include "platform/reactive/Disposable.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {
class IScreenSystem;
}

namespace Tarnwell::Game::Board {

class StoragesManager;

class StorageItemController final : public BaseItemController {
    BUNKER_TYPE("Tarnwell.Game.Board", StorageItemController, "Tarnwell.Runtime")

public:
    void Inject(Platform::IObjectResolver& resolver) override;
    ZazeZode::Game::StatsType InteractiveType() const override {
        return ZazeZode::Game::StatsType::None;
    }
    Platform::Task<> Init(std::string itemId, const ZazeZode::Game::MergeItemData& data) override;
    void OnClick() override;

    void PlayAction();

private:
    std::shared_ptr<StoragesManager> storagesManager_;
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    Platform::Disposable changeSubscription_;
    // Ends with the item, so a completion after it is gone does nothing.
    Platform::Disposable actionCompleted_;
};

}  // namespace Tarnwell::Game::Board
