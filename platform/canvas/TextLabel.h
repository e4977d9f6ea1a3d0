#pragma once
// A text label over the node's rect: UTF-8 text (Latin and Cyrillic with the default font) in
// a size and colour, aligned in the rect, wrapped at its width, with the rich-text tags of
// platform/text/RichText.h (<color=#RRGGBB>, <b>, <nobr>, <br>). The font size is in canvas
// units; the text is laid out again in pixels at the canvas's scale, and only when the
// text, the settings or the drawn size change. Labels draw upright: a rotated node moves the
// text box but does not turn the glyphs.

#include <memory>
#include <optional>
#include <string>

#include "platform/canvas/Graphic.h"
#include "platform/text/TextDrawCache.h"
#include "platform/text/TextLayout.h"
#include "platform/types/TypeName.h"

namespace Platform {

class FontLibrary;

class TextLabel : public Graphic {
    BUNKER_TYPE("Platform", TextLabel, "Platform")

public:
    void VisitFields(FieldVisitor& fields) override;
    // Takes the run's FontLibrary, for preferred sizes before the first draw.
    void Inject(IObjectResolver& resolver) override;

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    bool Bold() const { return bold_; }
    void SetBold(bool value) { bold_ = value; }
    HorizontalAlignment Horizontal() const { return horizontal_; }
    VerticalAlignment Vertical() const { return vertical_; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
        horizontal_ = horizontal;
        vertical_ = vertical;
    }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool value) { wrap_ = value; }
    bool RichText() const { return richText_; }
    void SetRichText(bool value) { richText_ = value; }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float value) { lineSpacing_ = value; }

    // The unwrapped size of the text in canvas units (its widest line, all its lines); zero
    // before the label knows a font library.
    Vector2 PreferredSize() const;
    // As laid out at the last draw, in pixels from the box's top-left corner.
    const TextLayout& LastLayout() const { return layout_; }

    void Draw(GraphicDrawContext& context) override;

private:
    TextLayoutSettings Settings(int fontSize, float boxWidth, float boxHeight) const;

    std::string text_;
    int fontSize_ = 24;
    bool bold_ = false;
    HorizontalAlignment horizontal_ = HorizontalAlignment::Left;
    VerticalAlignment vertical_ = VerticalAlignment::Top;
    bool wrap_ = true;
    bool richText_ = true;
    float lineSpacing_ = 1.0f;

    std::shared_ptr<FontLibrary> fonts_;
    // What the cached layout was made from: its text apart, compared in place.
    struct LayoutKey {
        int fontSize = 0;
        bool bold = false;
        float boxWidth = 0.0f;
        float boxHeight = 0.0f;
        HorizontalAlignment horizontal = HorizontalAlignment::Left;
        VerticalAlignment vertical = VerticalAlignment::Top;
        bool wrap = false;
        bool richText = false;
        float lineSpacing = 0.0f;
        Color color;
        bool operator==(const LayoutKey&) const = default;
    };
    std::optional<LayoutKey> layoutKey_;
    std::string layoutText_;
    TextLayout layout_;
    TextDrawCache drawCache_;
};

}  // namespace Platform
