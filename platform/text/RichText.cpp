#include "platform/text/RichText.h"

#include <utility>

namespace Platform {

namespace {

struct Style {
    std::vector<Color> colors;
    int bold = 0;
    int noBreak = 0;
};

void Append(std::vector<TextSpan>& spans, const Style& style, std::string_view text) {
    if (text.empty()) return;
    TextSpan span{std::string(text),
                  style.colors.empty() ? std::nullopt : std::optional<Color>(style.colors.back()),
                  style.bold > 0, style.noBreak > 0};
    if (!spans.empty() && spans.back().color == span.color && spans.back().bold == span.bold &&
        spans.back().noBreak == span.noBreak) {
        spans.back().text += span.text;
        return;
    }
    spans.push_back(std::move(span));
}

// Applies a tag; false when it is not one we know, so it is shown as text.
bool ApplyTag(std::string_view tag, Style& style, std::vector<TextSpan>& spans) {
    if (tag.starts_with("color=")) {
        std::string_view value = tag.substr(6);
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        const std::optional<Color> color = ParseRichTextColor(value);
        if (!color) return false;
        style.colors.push_back(*color);
        return true;
    }
    if (tag == "/color") {
        if (!style.colors.empty()) style.colors.pop_back();
        return true;
    }
    if (tag == "b") return ++style.bold, true;
    if (tag == "/b") return style.bold = std::max(0, style.bold - 1), true;
    if (tag == "nobr") return ++style.noBreak, true;
    if (tag == "/nobr") return style.noBreak = std::max(0, style.noBreak - 1), true;
    if (tag == "br" || tag == "br/") {
        Append(spans, style, "\n");
        return true;
    }
    return false;
}

}  // namespace

std::optional<Color> ParseRichTextColor(std::string_view value) {
    if (std::optional<Color> hex = Color::ParseHex(value)) return hex;
    static const std::pair<std::string_view, Color> kNames[] = {
        {"black", {0, 0, 0, 255}},      {"white", {255, 255, 255, 255}},
        {"red", {255, 0, 0, 255}},      {"green", {0, 255, 0, 255}},
        {"blue", {0, 0, 255, 255}},     {"yellow", {255, 255, 0, 255}},
        {"orange", {255, 128, 0, 255}}, {"purple", {160, 32, 240, 255}},
        {"grey", {128, 128, 128, 255}}, {"gray", {128, 128, 128, 255}}};
    for (const auto& [name, color] : kNames) {
        if (value == name) return color;
    }
    return std::nullopt;
}

std::vector<TextSpan> ParseRichText(std::string_view text) {
    std::vector<TextSpan> spans;
    Style style;
    std::size_t plainFrom = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find('<', at);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) break;
        // "<a <b>": the tag is the innermost pair.
        const std::size_t reopen = text.find('<', open + 1);
        if (reopen != std::string_view::npos && reopen < close) {
            at = reopen;
            continue;
        }
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        Style before = style;
        Append(spans, style, text.substr(plainFrom, open - plainFrom));
        if (ApplyTag(tag, style, spans)) {
            plainFrom = close + 1;
        } else {
            style = before;
            // Shown as it stands: the tag joins the plain text that follows.
            plainFrom = open;
            Append(spans, style, text.substr(open, close + 1 - open));
            plainFrom = close + 1;
        }
        at = close + 1;
    }
    Append(spans, style, text.substr(plainFrom));
    return spans;
}

}  // namespace Platform
