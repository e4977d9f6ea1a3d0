/*
 * Opens the merchant purchases screen on a tap, through the inherited ShowItemScreen.
 */
#include "game/board/scene/items/MerchantItemController.h"

#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"

namespace Tarnwell::Game::Board {

void MerchantItemController::OnClick() {
    // The click handler returns without waiting for the screen's task.
    Platform::Forget(ShowItemScreen(ZazeZode::Game::ScreenKeys::AlertOrder::MerchantPurchases));
}

}  // namespace Tarnwell::Game::Board
