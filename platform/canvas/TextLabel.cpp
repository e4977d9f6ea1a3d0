#include "platform/canvas/TextLabel.h"

#include <algorithm>
#include <cmath>

#include "platform/di/IObjectResolver.h"
#include "platform/engine/RectTransform.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextRenderer.h"

namespace Platform {

void TextLabel::VisitFields(FieldVisitor& fields) {
    Graphic::VisitFields(fields);
    fields("text", text_)("fontSize", fontSize_)("bold", bold_);
    fields("horizontalAlignment", horizontal_)("verticalAlignment", vertical_);
    fields("wrap", wrap_)("richText", richText_)("lineSpacing", lineSpacing_);
}

void TextLabel::Inject(IObjectResolver& resolver) {
    if (std::shared_ptr<FontLibrary> fonts = resolver.ResolveOptional<FontLibrary>()) {
        fonts_ = std::move(fonts);
    }
}

TextLayoutSettings TextLabel::Settings(int fontSize, float boxWidth, float boxHeight) const {
    TextLayoutSettings settings;
    settings.fontSize = fontSize;
    const ColorF color = DrawnColor();
    // Opaque runs: alpha is applied when drawing, so a fade does not rasterise again.
    settings.color = ColorF(color.r, color.g, color.b, 1.0f).ToColor();
    settings.richText = richText_;
    settings.bold = bold_;
    settings.wrap = wrap_;
    settings.boxWidth = boxWidth;
    settings.boxHeight = boxHeight;
    settings.horizontal = horizontal_;
    settings.vertical = vertical_;
    settings.lineSpacing = lineSpacing_;
    return settings;
}

Vector2 TextLabel::PreferredSize() const {
    if (!fonts_) return {};
    const TextSize size =
        TextLayouter(*fonts_).PreferredSize(text_, Settings(std::max(1, fontSize_), 0, 0));
    return {size.width, size.height};
}

void TextLabel::Draw(GraphicDrawContext& context) {
    const RectTransform* rectTransform = GetRectTransform();
    if (rectTransform == nullptr || text_.empty()) return;
    if (!fonts_) fonts_ = context.Fonts();
    const Rect rect = rectTransform->GetRect();
    const Matrix2D& toPixels = context.ToPixels();
    const float scaleX = std::sqrt(toPixels.a * toPixels.a + toPixels.b * toPixels.b);
    const float scaleY = std::sqrt(toPixels.c * toPixels.c + toPixels.d * toPixels.d);
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(fontSize_) * scaleY));
    if (pixelSize <= 0) return;
    const float boxWidth = rect.width * scaleX;
    const float boxHeight = rect.height * scaleY;

    LayoutKey key{pixelSize, bold_, boxWidth,  boxHeight,    horizontal_,
                  vertical_, wrap_, richText_, lineSpacing_, DrawnColor().ToColor()};
    key.color.a = 255;
    if (!layoutKey_ || !(*layoutKey_ == key) || layoutText_ != text_) {
        layout_ = context.Layouter().Layout(text_, Settings(pixelSize, boxWidth, boxHeight));
        layoutKey_ = key;
        layoutText_ = text_;
    }
    const Vector3 centre = toPixels.MultiplyPoint(Vector3(rect.Center()));
    const float left = std::round(centre.x - boxWidth * 0.5f);
    const float top = std::round(centre.y - boxHeight * 0.5f);
    context.Text().Draw(context.List(), layout_, left, top,
                        std::clamp(DrawnColor().a, 0.0f, 1.0f) * context.Alpha(), &drawCache_);
}

}  // namespace Platform
