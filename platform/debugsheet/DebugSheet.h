#pragma once
// The debug sheet: a floating button that opens a sheet over the game, showing a stack of
// pages, the first one at the bottom. Opening a page link puts its page on top; the sheet's
// back button closes the top page. The model works without any drawing (headless tests drive
// it through the pages' interaction calls); with an ImGui overlay in its scope it draws there
// too (DebugSheetView), and F1 opens or closes it. Leaves out: animations, styles authored
// in data, a search field.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/debugsheet/DebugSheetPage.h"
#include "platform/debugsheet/DebugSheetView.h"
#include "platform/debugsheet/IImGuiClient.h"
#include "platform/engine/Component.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Platform {

class ImGuiOverlay;

class DebugSheet final : public Component, public IImGuiClient {
    BUNKER_TYPE("Platform", DebugSheet, "Platform")

public:
    static constexpr const char* InitialPageTitle = "Debug";

    struct PageLoaded {
        std::optional<std::string> pageId;
        DebugSheetPage* page = nullptr;
    };

    DebugSheet();
    ~DebugSheet() override;

    // The first page; an empty one is made when there is none yet.
    DebugSheetPage& InitialPage();
    // The open pages, the first page at position 0.
    std::size_t Depth() const { return pages_.size(); }
    DebugSheetPage* PageAt(std::size_t position) const;
    DebugSheetPage* CurrentPage() const;
    // The title shown for the page at the position: the link's override, else its own.
    std::string TitleAt(std::size_t position) const;

    // Makes the target's page and puts it on top, reports it on OnPageLoaded, then starts its
    // Initialize and, once that ends, the target's callback. Null when the target makes no
    // page, or when a handler of OnPageLoaded fails on it (then it is taken off, unbuilt).
    DebugSheetPage* OpenPage(const DebugPageLinkTarget& target);
    // Closes the top page (its Cleanup runs) unless it is the first one.
    void Back();

    bool IsOpen() const { return open_; }
    void SetOpen(bool open) { open_ = open; }
    void Toggle() { open_ = !open_; }

    Observable<PageLoaded> OnPageLoaded() const { return onPageLoaded_.AsObservable(); }

    // Finds the ImGui overlay of the scope, when there is one.
    void Inject(IObjectResolver& resolver) override;

    void DrawImGui(ImGuiOverlay& overlay, float width, float height) override;
    bool Covers(float x, float y) const override { return view_.Covers(x, y); }
    std::optional<RectF> CellRect(int cellId) const { return view_.CellRect(cellId); }
    bool OnShortcutKey(InputKey key) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class DebugSheetView;

    struct OpenedPage {
        std::shared_ptr<DebugSheetPage> page;
        std::string titleOverride;
    };

    void CloseAll();

    std::vector<OpenedPage> pages_;
    bool open_ = false;
    Subject<PageLoaded> onPageLoaded_;
    std::shared_ptr<ImGuiOverlay> overlay_;
    bool registered_ = false;
    DebugSheetView view_;
};

}  // namespace Platform
