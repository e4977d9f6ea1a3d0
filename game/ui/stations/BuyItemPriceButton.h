#pragma once

#include <memory>

#include "game/ui/prices/PriceButton.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {
class SlotsManager;
}

namespace Tarnwell::Game::UI::Stations {

// A price button for something that lands on the board: with no empty slot a press pays
// nothing and raises the full-board warning.
class BuyItemPriceButton final : public PriceButton {
    BUNKER_TYPE("Tarnwell.Game.UI.Stations", BuyItemPriceButton, "Tarnwell.Game")

public:
    void Inject(Platform::IObjectResolver& resolver) override;

protected:
    Platform::Task<> OnClickButton() override;

private:
    std::shared_ptr<Board::SlotsManager> slotsManager_;
};

}  // namespace Tarnwell::Game::UI::Stations
