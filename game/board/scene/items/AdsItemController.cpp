/*
 * Answers a click by opening the ad confirmation through ShowItemScreen, without waiting for the
 * task to finish.
 */
#include "game/board/scene/items/AdsItemController.h"

#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"

namespace Tarnwell::Game::Board {

void AdsItemController::OnClick() {
    Platform::Forget(ShowItemScreen(ZazeZode::Game::ScreenKeys::AlertOrder::ConfirmAds));
}

}  // namespace Tarnwell::Game::Board
