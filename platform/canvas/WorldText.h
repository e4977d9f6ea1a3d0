#pragma once
// Text in the world, drawn by cameras like a sprite and sorted with the other world renderers
// by sorting layer and order: UTF-8 text with the canvas's fonts and rich-text tags, in a
// size given in world units (the height of the font's em), a colour tinted by the property
// block (Renderer), and an alignment that says which point of the text block sits at the
// node's origin (Center and Middle: its centre). Wrapped at wrapWidth world units when that
// is above 0. Bold, as on canvas labels, goes through the rich-text tags: plain text is
// drawn regular. Glyphs stay upright and crisp: the node's scale sizes the font, its rotation
// only moves the origin.

#include <optional>
#include <string>

#include "platform/canvas/IWorldRenderer.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/Renderer.h"
#include "platform/text/TextDrawCache.h"
#include "platform/text/TextLayout.h"
#include "platform/types/TypeName.h"

namespace Platform {

class WorldText final : public Component, public IWorldRenderer, public Renderer {
    BUNKER_TYPE("Platform", WorldText, "Platform")

public:
    void VisitFields(FieldVisitor& fields) override;

    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    ColorF GetColor() const { return color_; }
    void SetColor(ColorF color) { color_ = color; }
    bool Bold() const { return bold_; }
    void SetBold(bool value) { bold_ = value; }
    HorizontalAlignment Horizontal() const { return horizontal_; }
    VerticalAlignment Vertical() const { return vertical_; }
    void SetAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical) {
        horizontal_ = horizontal;
        vertical_ = vertical;
    }
    float WrapWidth() const { return wrapWidth_; }
    void SetWrapWidth(float width) { wrapWidth_ = width; }
    void SetRichText(bool value) { richText_ = value; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    int SortingLayer() const override { return sortingLayer_; }
    int SortingOrder() const override { return sortingOrder_; }
    void DrawWorld(GraphicDrawContext& context) override;

    // As laid out at the last draw, in pixels from the block's top-left corner.
    const TextLayout& LastLayout() const { return layout_; }

private:
    std::string text_;
    float fontSize_ = 0.5f;
    ColorF color_ = ColorF::White();
    bool bold_ = false;
    HorizontalAlignment horizontal_ = HorizontalAlignment::Center;
    VerticalAlignment vertical_ = VerticalAlignment::Middle;
    float wrapWidth_ = 0.0f;
    bool richText_ = true;
    float lineSpacing_ = 1.0f;
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;

    // What the cached layout was made from: its text apart, compared in place.
    struct LayoutKey {
        int pixelSize = 0;
        bool bold = false;
        float wrapPixels = 0.0f;
        HorizontalAlignment horizontal = HorizontalAlignment::Left;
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
