/*
 * Changes only the tap and the interaction type of a progress item; setup and everything else are
 * inherited from ProgressItemController.
 */
#pragma once
// A merchant: a tap shows its wares.

#include "game/board/scene/items/ProgressItemController.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class MerchantItemController final : public ProgressItemController {
    BUNKER_TYPE("Tarnwell.Game.Board", MerchantItemController, "Tarnwell.Runtime")

public:
    ZazeZode::Game::StatsType InteractiveType() const override {
        return ZazeZode::Game::StatsType::None;
    }
    void OnClick() override;
};

}  // namespace Tarnwell::Game::Board
