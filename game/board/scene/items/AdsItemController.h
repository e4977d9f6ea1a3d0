#pragma once
// An ads item: a tap offers its reward for watching an ad.

#include "game/board/scene/items/ProgressItemController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class AdsItemController final : public ProgressItemController {
    BUNKER_TYPE("Tarnwell.Game.Board", AdsItemController, "Tarnwell.Runtime")

public:
    ZazeZode::Game::StatsType InteractiveType() const override {
        return ZazeZode::Game::StatsType::None;
    }
    void OnClick() override;
};

}  // namespace Tarnwell::Game::Board
