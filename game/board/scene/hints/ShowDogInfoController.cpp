/*
 * Waits for one configured item kind to be opened and then shows the DogInfo alert. Start works
 * with what Inject resolved and leaves without subscribing when there is no manager, no key, or
 * the kind is already open. Otherwise a single subscription, held in disp_, compares each opened
 * key with a copy of the trigger.
 */
#include "game/board/scene/hints/ShowDogInfoController.h"

#include <string>

#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/model/stations/OpenedItemsManager.h"
#include "game/data/keys/ScreenKeys.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::Board {

void ShowDogInfoController::VisitFields(Platform::FieldVisitor& fields) {
    fields("triggerItemKey", triggerItemKey);
}

void ShowDogInfoController::Inject(Platform::IObjectResolver& resolver) {
    openedItemsManager_ = resolver.ResolveOptional<OpenedItemsManager>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
}

void ShowDogInfoController::Start() {
    const std::string trigger = triggerItemKey.ToString();
    if (!openedItemsManager_ || trigger.empty() || openedItemsManager_->IsOpenedItem(trigger)) {
        return;
    }
    disp_ = openedItemsManager_->OnOpenItem().Subscribe([this, trigger](const std::string& key) {
        if (key != trigger) return;
        // The subscription ends at the first match, before the screen is asked for, even when no
        // screen system was resolved.
        disp_ = Platform::Disposable();
        if (screenSystem_) {
            Platform::Forget(
                screenSystem_->ShowScreen(ZazeZode::Game::ScreenKeys::AlertOrder::DogInfo));
        }
    });
}

}  // namespace Tarnwell::Game::Board
