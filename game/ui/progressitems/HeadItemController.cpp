/*
 * Remembers the given picture reference, so that Asset can return it, and starts loading it into
 * the icon.
 */
#include "game/ui/progressitems/HeadItemController.h"

#include "platform/async/Forget.h"

namespace Tarnwell::Game::UI {

void HeadItemController::Init(const Platform::AssetReference& asset) {
    asset_ = asset;
    if (ZazeZode::UI::AddressableImage* icon = headIcon.Get()) Platform::Forget(icon->Init(asset));
}

}  // namespace Tarnwell::Game::UI
