/*
 * Builds a link in two steps, icon first and cell second, so the page never shows the cell while
 * its icon is still loading; a loaded icon replaces one already set in the look.
 */
#include "debug/sheet/DebugPageLinks.h"

#include <utility>

namespace ZazeZode::Modules::Debug {

Platform::Task<int> AddPageLink(Platform::DebugSheetPage& page,
                                AddressableAssetsContainer<Platform::Sprite>& loader,
                                std::string text, Platform::DebugPageLinkTarget target,
                                std::optional<IconKey> icon, Platform::DebugCellLook look) {
    if (icon) {
        Platform::Task<std::shared_ptr<Platform::Sprite>> loading = loader.LoadAsset(icon->Asset());
        look.icon = co_await std::move(loading);
    }
    co_return page.AddPageLink(std::move(text), std::move(target), std::move(look));
}

}  // namespace ZazeZode::Modules::Debug
