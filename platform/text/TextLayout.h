#pragma once
// Laying out a label: rich text into lines of styled runs, wrapped at spaces to a width
// (never inside <nobr>; a word longer than the line is cut between characters), "\n" and
// <br> breaking lines, each line aligned in the label's box. Positions are in pixels from
// the box's top-left corner. PreferredSize is the unwrapped size a layout group asks for.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonEnum.h"
#include "platform/render/Color.h"
#include "platform/text/FontLibrary.h"

namespace Platform {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

template <>
struct JsonEnumNames<HorizontalAlignment> {
    static constexpr JsonEnumName<HorizontalAlignment> Values[] = {
        {HorizontalAlignment::Left, "Left"},
        {HorizontalAlignment::Center, "Center"},
        {HorizontalAlignment::Right, "Right"}};
};

template <>
struct JsonEnumNames<VerticalAlignment> {
    static constexpr JsonEnumName<VerticalAlignment> Values[] = {
        {VerticalAlignment::Top, "Top"},
        {VerticalAlignment::Middle, "Middle"},
        {VerticalAlignment::Bottom, "Bottom"}};
};

struct TextLayoutSettings {
    int fontSize = 24;
    Color color{255, 255, 255, 255};
    bool richText = true;
    bool bold = false;  // the whole text; rich text's tags can only add to it
    bool wrap = true;
    // The label's box; a width of 0 or less never wraps, a height of 0 or less aligns to the
    // text's own height.
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    float lineSpacing = 1.0f;  // times the font's line distance
};

struct TextRun {
    std::string text;
    float x = 0.0f;
    float width = 0.0f;
    Color color;
    bool bold = false;
};

struct TextLine {
    std::vector<TextRun> runs;
    float y = 0.0f;
    float width = 0.0f;
};

struct TextLayout {
    std::vector<TextLine> lines;
    // New for every layout the layouter makes: a renderer keeps what it found for the
    // layout's runs under it. A layout changed after it was made needs 0 (looked up anew).
    std::uint64_t serial = 0;
    int fontSize = 0;
    float lineHeight = 0.0f;
    float width = 0.0f;   // the widest line
    float height = 0.0f;  // from the first line's top to the last line's bottom
};

struct TextSize {
    float width = 0.0f;
    float height = 0.0f;
};

class TextLayouter {
public:
    explicit TextLayouter(FontLibrary& fonts) : fonts_(&fonts) {}

    TextLayout Layout(std::string_view text, const TextLayoutSettings& settings) const;
    TextSize PreferredSize(std::string_view text, TextLayoutSettings settings) const;

private:
    FontLibrary* fonts_;
};

}  // namespace Platform
