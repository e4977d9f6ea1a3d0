/*
 * Turns a request for information about an item into an alert screen, shown through the screen
 * system and not awaited. Without a screen system both methods do nothing. The tutorial check
 * belongs to OpenControllerInfo alone, so a direct call of ShowChainInfo opens its screen during
 * the tutorial too.
 */
#include "game/board/scene/helpers/ItemsInfoRouter.h"

#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/scene/items/ProgressItemController.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/params/ChainInfoScreenParams.h"
#include "game/ui/params/ProgressItemInfoParams.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "tutorial/screens/TutorialScreenKeys.h"

namespace Tarnwell::Game::Board {

using UI::ChainInfoScreenParams;
using UI::ProgressItemInfoParams;
using ZazeZode::Game::ScreenKeys;
using ZazeZode::Modules::Tutorial::Screens::TutorialScreenKeys;

ItemsInfoRouter::ItemsInfoRouter(Platform::IObjectResolver& resolver)
    : screenSystem_(resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>()) {}

void ItemsInfoRouter::OpenControllerInfo(const BaseItemController& baseItemController) {
    if (!screenSystem_) return;
    auto current = screenSystem_->CurrentScreen();
    if (current != nullptr && current->ScreenKey() == TutorialScreenKeys::TutorialOrder::Tutorial) {
        return;
    }
    // The choice goes by the controller's class, not by the item's id, so classes derived from
    // ProgressItemController take this branch as well.
    if (dynamic_cast<const ProgressItemController*>(&baseItemController) != nullptr) {
        Platform::Forget(screenSystem_->ShowScreen(
            ScreenKeys::AlertOrder::ProgressItemDescription, false,
            std::make_shared<ProgressItemInfoParams>(baseItemController.DataId().ToString())));
        return;
    }
    ShowChainInfo(baseItemController.DataId());
}

void ItemsInfoRouter::ShowChainInfo(const ZazeZode::Game::MergeItemKey& itemKey) {
    // Checked again because this method is also called from outside, without passing through
    // OpenControllerInfo.
    if (!screenSystem_) return;
    Platform::Forget(screenSystem_->ShowScreen(ScreenKeys::AlertOrder::ChainInfo, false,
                                               std::make_shared<ChainInfoScreenParams>(itemKey)));
}

}  // namespace Tarnwell::Game::Board
