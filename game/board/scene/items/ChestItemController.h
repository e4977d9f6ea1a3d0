#pragma once
// A chest on the board: a tap opens it; once opened it shows its opened picture for good.

#include <memory>

#include "game/board/scene/items/BaseItemController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class ChestsManager;

class ChestItemController final : public BaseItemController {
    BUNKER_TYPE("Tarnwell.Game.Board", ChestItemController, "Tarnwell.Runtime")

public:
    void Inject(Platform::IObjectResolver& resolver) override;
    ZazeZode::Game::StatsType InteractiveType() const override {
        return ZazeZode::Game::StatsType::None;
    }
    // The closed picture while the chest is closed, else the opened one.
    Platform::AssetReference GetViewAsset() const override;
    void OnClick() override;

    bool IsOpened() const { return isOpened_; }

private:
    Platform::AssetReference OpenedAsset() const;

    std::shared_ptr<ChestsManager> chestsManager_;
    mutable bool isOpened_ = false;
};

}  // namespace Tarnwell::Game::Board
