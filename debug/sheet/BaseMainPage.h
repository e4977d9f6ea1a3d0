#pragma once

#include <functional>
#include <optional>
#include <string>

#include "debug/sheet/AddressableAssetsContainer.h"
#include "debug/sheet/DebugPageLinks.h"
#include "platform/async/Task.h"
#include "platform/debugsheet/DebugSheetPage.h"
#include "platform/engine/Component.h"
#include "platform/render/Sprite.h"

namespace ZazeZode::Modules::Debug {

// The base of a debug menu's root page, a component of the menu object: Init(initialPage)
// releases the icons of an earlier run, keeps the sheet's first page, awaits the root page's
// own Init (which adds its links with AddPage), then asks the sheet to draw the page anew.
// The icons go when the component is destroyed.
class BaseMainPage : public Platform::Component {
public:
    Platform::Task<> Init(Platform::DebugSheetPage& initialPage);
    // Releases the icons loaded through the page.
    void Dispose() { spritesLoader.Dispose(); }

    Platform::DebugSheetPage* InitialPage() const { return initialPage_; }

    // A link on the first page to a page of the class.
    template <class TPage>
    Platform::Task<int> AddPage(std::string text, std::optional<IconKey> icon = std::nullopt,
                                Platform::DebugCellLook look = {}, std::string titleOverride = {},
                                std::function<void(Platform::DebugSheetPage&)> onLoaded = {},
                                std::optional<std::string> pageId = {}) {
        return AddPageLink(
            *initialPage_, spritesLoader, std::move(text),
            PageOf<TPage>(std::move(titleOverride), std::move(onLoaded), std::move(pageId)),
            std::move(icon), std::move(look));
    }

    // Takes the assets manager for the icons.
    void Inject(Platform::IObjectResolver& resolver) override;

protected:
    // The root page's own links.
    virtual Platform::Task<> Init() = 0;

    void OnDestroy() override { Dispose(); }

    AddressableAssetsContainer<Platform::Sprite> spritesLoader;

private:
    Platform::DebugSheetPage* initialPage_ = nullptr;
};

}  // namespace ZazeZode::Modules::Debug
