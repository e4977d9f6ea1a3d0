/*
 * Gives each store tab a button that opens the store and scrolls to that tab, and adds one that
 * updates the store's items. The tab buttons start OpenStore as a detached task, which waits for
 * the screen before it looks for the tabs container.
 */
#include "game/debug/StorePage.h"

#include <string>
#include <utility>

#include "debug/sheet/DebugText.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/ui/store/StoreTabsContainer.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"
#include "ui/screens/BaseScreen.h"

namespace Tarnwell::Debug {

using ZazeZode::Modules::Debug::DebugText;

using Game::UI::StoreContainerType;

void StorePage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    screens_ = resolver.Resolve<ZazeZode::Core::IScreenSystem>();
    store_ = resolver.Resolve<Game::Economy::StoreManager>();
}

Platform::Task<> StorePage::Initialize() {
    const std::pair<std::string, StoreContainerType> tabs[] = {
        {DebugText("Debug/OPEN_PRO"), StoreContainerType::Pro},
        {DebugText("Debug/OPEN_MARKET"), StoreContainerType::Market},
        {DebugText("Debug/OPEN_CHESTS"), StoreContainerType::Chests},
        {DebugText("Debug/OPEN_REAL"), StoreContainerType::Real}};
    for (const auto& [title, tab] : tabs) {
        // The tab is captured by value, as the array it comes from is gone once Initialize ends.
        AddActionButton(title, [this, tab] { RunDetached(OpenStore(tab), "Open the store"); });
    }
    AddActionButton(DebugText("Debug/REFRESH_DAILY"), [this] { store_->UpdateItems(); });
    // Nothing is awaited here; this statement makes the function a coroutine that yields its task.
    co_return;
}

Platform::Task<> StorePage::OpenStore(StoreContainerType tab) {
    Platform::Task<std::shared_ptr<ZazeZode::Core::IBaseScreen>> show =
        screens_->ShowScreen(ZazeZode::Game::ScreenKeys::MainOrder::Store, false, nullptr);
    // The pointer is held until the end, so the screen stays alive during the scroll.
    std::shared_ptr<ZazeZode::Core::IBaseScreen> shown = co_await std::move(show);
    auto* screen = dynamic_cast<ZazeZode::UI::BaseScreen*>(shown.get());
    // Also covers a null result, since the cast of a null pointer is null.
    if (screen == nullptr) co_return;
    if (auto* tabs = screen->View().GetComponent<Game::UI::StoreTabsContainer>()) {
        tabs->ScrollTo(tab, 0.5F);
    }
}

}  // namespace Tarnwell::Debug
