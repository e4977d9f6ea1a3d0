/*
 * Opens a screen about an item: Inject keeps the optional screen system, and ShowItemScreen looks
 * up the saved record by id and passes it on in a params object.
 */
#include "game/board/scene/items/ProgressItemController.h"

#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/items/IItemStorageService.h"
#include "game/ui/params/ItemScreenParams.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::Board {

void ProgressItemController::Inject(Platform::IObjectResolver& resolver) {
    BaseItemController::Inject(resolver);
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
}

Platform::Task<> ProgressItemController::ShowItemScreen(ZazeZode::Core::ScreenKey screenKey) {
    const ItemSaveData* item = ItemStorage() != nullptr ? ItemStorage()->GetItem(Id()) : nullptr;
    // The local copy shares ownership, so the screen system outlives the wait even if this
    // controller goes away meanwhile.
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screens = screenSystem_;
    if (!screens || item == nullptr) co_return;
    co_await screens->ShowScreen(screenKey, false, std::make_shared<UI::ItemScreenParams>(*item));
}

}  // namespace Tarnwell::Game::Board
