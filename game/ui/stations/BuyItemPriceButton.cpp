/*
 * Puts a check for a free board slot in front of the normal price button's click.
 */
#include "game/ui/stations/BuyItemPriceButton.h"

#include "game/board/model/slots/SlotsManager.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI::Stations {

void BuyItemPriceButton::Inject(Platform::IObjectResolver& resolver) {
    PriceButton::Inject(resolver);
    slotsManager_ = resolver.ResolveOptional<Board::SlotsManager>();
}

Platform::Task<> BuyItemPriceButton::OnClickButton() {
    // The check comes before the base click so that payment is not started; without a slots
    // manager the click goes straight through.
    if (slotsManager_ && !slotsManager_->IsHaveEmptySlot()) {
        slotsManager_->NotEmptySlots();
        co_return;
    }
    co_await PriceButton::OnClickButton();
}

}  // namespace Tarnwell::Game::UI::Stations
