#pragma once
// How a debug sheet looks through ImGui: while closed, a round floating button at the right
// edge; while open, a panel over the lower part of the screen with the current page's title,
// a back button below the first page and a close button, then the page's cells in a
// scrolling list (drag the list or its scroll bar). Cell texts may carry <color=...> tags.
// The view remembers what it drew, for the overlay's hit test.

#include <optional>
#include <utility>
#include <vector>

#include "platform/render/Geometry.h"

namespace Platform {

class DebugSheet;
class DebugSheetPage;
class ImGuiOverlay;

class DebugSheetView {
public:
    static constexpr float ButtonSize = 64.0f;
    // Fractions of the screen height.
    static constexpr float ButtonTop = 0.30f;
    static constexpr float SheetTop = 0.36f;

    void Draw(DebugSheet& sheet, ImGuiOverlay& overlay, float width, float height);
    bool Covers(float x, float y) const;
    // Where the cell of the current page was last drawn, in pixels; none when it was not
    // (scrolled away counts as drawn).
    std::optional<RectF> CellRect(int cellId) const;

    // Where the floating button sits on a screen of that size, in pixels from the top-left.
    static RectF FloatingButtonRect(float width, float height);

private:
    // False once the user left the page (a link opened, back or close pressed).
    bool DrawCells(DebugSheet& sheet, DebugSheetPage& page, ImGuiOverlay& overlay);

    std::vector<RectF> covered_;
    std::vector<std::pair<int, RectF>> cells_;
};

}  // namespace Platform
