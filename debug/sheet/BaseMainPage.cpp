/*
 * Wraps the root page's own link building between preparing and redrawing the first page;
 * initialPage_ is set before the await because AddPage dereferences it.
 */
#include "debug/sheet/BaseMainPage.h"

#include "platform/assets/AssetManager.h"
#include "platform/di/IObjectResolver.h"

namespace ZazeZode::Modules::Debug {

void BaseMainPage::Inject(Platform::IObjectResolver& resolver) {
    spritesLoader.SetAssets(resolver.ResolveOptional<Platform::AssetManager>());
}

Platform::Task<> BaseMainPage::Init(Platform::DebugSheetPage& initialPage) {
    Dispose();
    initialPage_ = &initialPage;
    co_await Init();
    initialPage.Reload();
}

}  // namespace ZazeZode::Modules::Debug
