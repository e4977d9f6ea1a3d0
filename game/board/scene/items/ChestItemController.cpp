/*
 * Picks a chest's closed or opened picture from the chests manager and swaps it when a tap opens
 * the chest. The picture is chosen in GetViewAsset and the swap made in OnClick; both set
 * isOpened_, so the opened view is not set again on later taps.
 */
#include "game/board/scene/items/ChestItemController.h"

#include "game/board/model/chests/ChestsManager.h"
#include "game/board/scene/items/BaseItemViewController.h"
#include "game/data/merge/components/ChestOpenedViewComponent.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::Board {

void ChestItemController::Inject(Platform::IObjectResolver& resolver) {
    BaseItemController::Inject(resolver);
    chestsManager_ = resolver.ResolveOptional<ChestsManager>();
}

Platform::AssetReference ChestItemController::GetViewAsset() const {
    // Without a manager the chest is shown as closed.
    if (!chestsManager_ || chestsManager_->IsClosedChest(Id())) {
        return BaseItemController::GetViewAsset();
    }
    // Choosing the opened picture records it here, in a const method, which is why the flag is
    // mutable.
    isOpened_ = true;
    return OpenedAsset();
}

Platform::AssetReference ChestItemController::OpenedAsset() const {
    const auto* opened = Data() != nullptr
                             ? Data()->GetComponent<ZazeZode::Game::ChestOpenedViewComponent>()
                             : nullptr;
    // An item without data or without the opened-view component yields an empty reference.
    return opened != nullptr ? opened->Asset : Platform::AssetReference();
}

void ChestItemController::OnClick() {
    if (!chestsManager_) return;
    // The opened look follows an opening that happened, not a refused one (a full board).
    const bool opened = chestsManager_->TryOpenChestItem(Id());
    // The open request above is made on each tap, even for an opened chest; only the picture swap
    // is limited to the first success.
    if (!opened || isOpened_) return;
    isOpened_ = true;
    if (BaseItemViewController* view = ViewController())
        Platform::Forget(view->SetView(OpenedAsset()));
}

}  // namespace Tarnwell::Game::Board
