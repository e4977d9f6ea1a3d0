#pragma once
// An ads item: a tap offers its reward for watching an ad.

#include <memory>

#include "game/board/scene/items/ProgressItemController.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {
class IScreenSystem;
}

namespace Tarnwell::Game::Board {

class AdsItemController final : public ProgressItemController {
    BUNKER_TYPE("Tarnwell.Game.Board", AdsItemController, "Tarnwell.Runtime")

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
