/*
 * Links a board item to the storages manager and the screen system, both optional. Init subscribes
 * to storage changes, a matching change starts PlayAction, and PlayAction goes back to idle when
 * its track completes. Clicks take a separate path that only opens a screen.
 */
#include "game/board/scene/items/StorageItemController.h"

#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/storages/StoragesManager.h"
#include "game/board/scene/items/SkeletonItemController.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/params/StorageScreenParams.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::Board {

void StorageItemController::Inject(Platform::IObjectResolver& resolver) {
    BaseItemController::Inject(resolver);
    storagesManager_ = resolver.ResolveOptional<StoragesManager>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
}

Platform::Task<> StorageItemController::Init(std::string itemId,
                                             const ZazeZode::Game::MergeItemData& data) {
    co_await BaseItemController::Init(std::move(itemId), data);
    if (!storagesManager_) co_return;
    changeSubscription_ = storagesManager_->OnChange().Subscribe([this](const auto& key) {
        // Changes are matched by data id, not by the item's own id, so two items of the same kind
        // both react to one change.
        if (!IsDestroyed() && key.ToString() == DataId().ToString()) PlayAction();
    });
}

void StorageItemController::PlayAction() {
    // Views of another type, such as a single sprite, have no such animation and are left alone.
    auto* skeleton = dynamic_cast<SkeletonItemController*>(ViewController());
    if (skeleton == nullptr) return;
    Platform::TrackEntryPtr track = skeleton->StartAnimation("action");
    if (track == nullptr) return;
    // StartAnimation loops its track, so the switch to idle at the first completion is what makes
    // the action play once.
    actionCompleted_ = track->OnComplete().Subscribe([this, skeleton](const auto&) {
        // Ends this subscription inside its own call; the subject allows it.
        actionCompleted_ = Platform::Disposable();
        if (!IsDestroyed()) skeleton->StartIdle();
    });
}

void StorageItemController::OnClick() {
    if (!screenSystem_) return;
    Platform::Forget(
        screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::AlertOrder::StorageScreen, false,
                                  std::make_shared<UI::StorageScreenParams>(DataId())));
}

}  // namespace Tarnwell::Game::Board
