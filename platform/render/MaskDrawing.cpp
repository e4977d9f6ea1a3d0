#include "platform/render/MaskDrawing.h"

namespace Platform {

namespace {

void AddIfVisible(DrawList& list, const RectF& rect, Color color) {
    if (!rect.IsEmpty()) list.AddRect(rect, color);
}

}  // namespace

void AddInvertedRectMask(DrawList& list, const RectF& area, const RectF& hole, Color color) {
    const RectF cut = area.Intersect(hole);
    if (cut.IsEmpty()) {
        AddIfVisible(list, area, color);
        return;
    }
    // Full-width bands above and below, then the two sides of the hole's row.
    AddIfVisible(list, RectF{area.x, area.y, area.width, cut.y - area.y}, color);
    AddIfVisible(list, RectF{area.x, cut.Bottom(), area.width, area.Bottom() - cut.Bottom()},
                 color);
    AddIfVisible(list, RectF{area.x, cut.y, cut.x - area.x, cut.height}, color);
    AddIfVisible(list, RectF{cut.Right(), cut.y, area.Right() - cut.Right(), cut.height}, color);
}

void AddInvertedShapeMask(DrawList& list, const RectF& area, const RectF& hole, Color color,
                          TextureId invertedShape, const RectF& source) {
    AddInvertedRectMask(list, area, hole, color);
    if (area.Intersect(hole).IsEmpty()) return;
    list.PushClipRect(area);
    list.AddQuad(invertedShape, hole, source, color);
    list.PopClip();
}

Image InvertAlpha(const Image& shape) {
    Image inverted(shape.Width(), shape.Height());
    const std::vector<std::uint8_t>& from = shape.Pixels();
    std::vector<std::uint8_t>& to = inverted.Pixels();
    for (std::size_t at = 0; at + 3 < from.size(); at += 4) {
        to[at] = to[at + 1] = to[at + 2] = 255;
        to[at + 3] = static_cast<std::uint8_t>(255 - from[at + 3]);
    }
    return inverted;
}

}  // namespace Platform
