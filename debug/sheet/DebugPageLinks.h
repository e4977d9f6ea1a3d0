#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "debug/module/IconKey.h"
#include "debug/sheet/AddressableAssetsContainer.h"
#include "platform/async/Task.h"
#include "platform/debugsheet/DebugSheetPage.h"
#include "platform/render/Sprite.h"

namespace ZazeZode::Modules::Debug {

// What a link to a page class opens: a new page of the class each time.
template <class TPage>
Platform::DebugPageLinkTarget PageOf(std::string titleOverride = {},
                                     std::function<void(Platform::DebugSheetPage&)> onLoaded = {},
                                     std::optional<std::string> pageId = {}) {
    return Platform::DebugPageLinkTarget{[] { return std::make_unique<TPage>(); },
                                         std::move(titleOverride), std::move(onLoaded),
                                         std::move(pageId)};
}

// Appends a link cell to the page; with an icon key, its sprite is loaded through the loader
// first (a failed load fails the task, and no cell is added).
Platform::Task<int> AddPageLink(Platform::DebugSheetPage& page,
                                AddressableAssetsContainer<Platform::Sprite>& loader,
                                std::string text, Platform::DebugPageLinkTarget target,
                                std::optional<IconKey> icon = std::nullopt,
                                Platform::DebugCellLook look = {});

}  // namespace ZazeZode::Modules::Debug
