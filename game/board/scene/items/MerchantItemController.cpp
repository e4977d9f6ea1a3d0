#include "game/board/scene/items/MerchantItemController.h"

#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/items/IItemStorageService.h"
#include "game/board/scene/neighbours/ItemScreenParams.h"
#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::Board {

void MerchantItemController::Inject(Platform::IObjectResolver& resolver) {
    ProgressItemController::Inject(resolver);
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
}

void MerchantItemController::OnClick() {
    const ItemSaveData* item = ItemStorage() != nullptr ? ItemStorage()->GetItem(Id()) : nullptr;
    if (!screenSystem_ || item == nullptr) return;
    Platform::Forget(
        screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::AlertOrder::MerchantPurchases, false,
                                  std::make_shared<ItemScreenParams>(*item)));
}

}  // namespace Tarnwell::Game::Board
