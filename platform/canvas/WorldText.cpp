#include "platform/canvas/WorldText.h"

#include <algorithm>
#include <cmath>

#include "platform/canvas/GraphicDrawContext.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/text/TextRenderer.h"

namespace Platform {

namespace {

// Where the origin sits along the block: 0 at its left or top, 1 at its right or bottom.
float AnchorOf(HorizontalAlignment alignment) {
    return alignment == HorizontalAlignment::Left     ? 0.0f
           : alignment == HorizontalAlignment::Center ? 0.5f
                                                      : 1.0f;
}

float AnchorOf(VerticalAlignment alignment) {
    return alignment == VerticalAlignment::Top      ? 0.0f
           : alignment == VerticalAlignment::Middle ? 0.5f
                                                    : 1.0f;
}

}  // namespace

void WorldText::VisitFields(FieldVisitor& fields) {
    fields("text", text_)("fontSize", fontSize_)("color", color_)("bold", bold_);
    fields("horizontalAlignment", horizontal_)("verticalAlignment", vertical_);
    fields("wrapWidth", wrapWidth_)("richText", richText_)("lineSpacing", lineSpacing_);
    fields("sortingLayer", sortingLayer_)("sortingOrder", sortingOrder_);
}

void WorldText::DrawWorld(GraphicDrawContext& context) {
    if (text_.empty()) return;
    const Matrix2D& toPixels = context.ToPixels();
    const float scaleX = std::sqrt(toPixels.a * toPixels.a + toPixels.b * toPixels.b);
    const float scaleY = std::sqrt(toPixels.c * toPixels.c + toPixels.d * toPixels.d);
    const int pixelSize = static_cast<int>(std::lround(fontSize_ * scaleY));
    if (pixelSize <= 0) return;
    const float wrapPixels = wrapWidth_ > 0.0f ? wrapWidth_ * scaleX : 0.0f;
    const ColorF tinted = Tinted(color_);
    // Opaque runs: alpha is applied when drawing, so a fade does not rasterise again.
    const Color opaque = ColorF(tinted.r, tinted.g, tinted.b, 1.0f).ToColor();

    const LayoutKey key{pixelSize, bold_, wrapPixels, horizontal_, richText_, lineSpacing_, opaque};
    if (!layoutKey_ || !(*layoutKey_ == key) || layoutText_ != text_) {
        TextLayoutSettings settings;
        settings.fontSize = pixelSize;
        settings.color = opaque;
        settings.richText = richText_;
        settings.bold = bold_;
        settings.wrap = wrapPixels > 0.0f;
        settings.boxWidth = wrapPixels;
        settings.horizontal = horizontal_;
        settings.lineSpacing = lineSpacing_;
        layout_ = context.Layouter().Layout(text_, settings);
        layoutKey_ = key;
        layoutText_ = text_;
    }
    const float width = wrapPixels > 0.0f ? wrapPixels : layout_.width;
    const Vector3 origin = toPixels.MultiplyPoint({0.0f, 0.0f, 0.0f});
    const float left = std::round(origin.x - AnchorOf(horizontal_) * width);
    const float top = std::round(origin.y - AnchorOf(vertical_) * layout_.height);
    context.Text().Draw(context.List(), layout_, left, top,
                        std::clamp(tinted.a, 0.0f, 1.0f) * context.Alpha(), &drawCache_);
}

}  // namespace Platform
