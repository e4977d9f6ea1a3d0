#pragma once
// A merchant: a tap shows its wares.

#include <memory>

#include "game/board/scene/items/ProgressItemController.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {
class IScreenSystem;
}

namespace Tarnwell::Game::Board {

class MerchantItemController final : public ProgressItemController {
    BUNKER_TYPE("Tarnwell.Game.Board", MerchantItemController, "Tarnwell.Runtime")

public:
    void Inject(Platform::IObjectResolver& resolver) override;
    ZazeZode::Game::StatsType InteractiveType() const override {
        return ZazeZode::Game::StatsType::None;
    }
    void OnClick() override;

private:
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
};

}  // namespace Tarnwell::Game::Board
