#include "platform/text/TextLayout.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

#include "platform/text/RichText.h"

namespace Platform {

namespace {

// A piece of one style that a line may not be broken inside; spaces after it are kept apart
// because they do not count at the end of a line.
struct Piece {
    std::string text;
    std::string trailingSpaces;
    const TextSpan* span;
    bool lineBreak = false;
    bool joinsNext = false;  // no break allowed between this piece and the next
};

std::size_t Utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

std::vector<Piece> SplitPieces(const std::vector<TextSpan>& spans) {
    std::vector<Piece> pieces;
    for (const TextSpan& span : spans) {
        const std::string& text = span.text;
        std::size_t at = 0;
        while (at < text.size()) {
            if (text[at] == '\n') {
                pieces.push_back(Piece{{}, {}, &span, true, false});
                ++at;
                continue;
            }
            std::size_t end = at;
            if (span.noBreak) {
                end = text.find('\n', at);
                if (end == std::string::npos) end = text.size();
                pieces.push_back(Piece{text.substr(at, end - at), {}, &span, false, true});
            } else {
                while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
                std::size_t spaces = end;
                while (spaces < text.size() && text[spaces] == ' ') ++spaces;
                // A word running on into the next span (a colour change mid-word) stays joined.
                const bool joins = spaces == end && end == text.size();
                pieces.push_back(Piece{text.substr(at, end - at), text.substr(end, spaces - end),
                                       &span, false, joins});
                end = spaces;
            }
            at = end;
        }
        // A span ending in a break opportunity must not glue onto the next one.
        if (!pieces.empty() && !pieces.back().lineBreak && span.noBreak)
            pieces.back().joinsNext = true;
    }
    // The last of a no-break group may break after it when it ends in spaces.
    for (Piece& piece : pieces) {
        if (!piece.trailingSpaces.empty()) piece.joinsNext = false;
    }
    return pieces;
}

}  // namespace

TextLayout TextLayouter::Layout(std::string_view text, const TextLayoutSettings& settings) const {
    static std::atomic<std::uint64_t> serials{0};
    TextLayout layout;
    layout.serial = ++serials;
    layout.fontSize = settings.fontSize;
    const Font* regular = fonts_->Get(FontStyle::Regular, settings.fontSize);
    if (regular == nullptr) return layout;
    const Font* bold = fonts_->Get(FontStyle::Bold, settings.fontSize);
    const auto fontOf = [&](bool isBold) { return isBold && bold ? bold : regular; };
    layout.lineHeight = static_cast<float>(regular->LineSkip()) * settings.lineSpacing;

    std::vector<TextSpan> spans =
        settings.richText ? ParseRichText(text)
                          : std::vector<TextSpan>{TextSpan{std::string(text), {}, false, false}};
    if (settings.bold) {
        for (TextSpan& span : spans) span.bold = true;
    }
    const std::vector<Piece> pieces = SplitPieces(spans);
    const bool wraps = settings.wrap && settings.boxWidth > 0.0f;
    const float limit = settings.boxWidth;

    // Segments of the line being built: text in one style each.
    struct Segment {
        std::string text;
        const TextSpan* span;
    };
    std::vector<std::vector<Segment>> lines(1);
    float lineWidth = 0.0f;      // up to the end of the last piece's text
    float pendingSpaces = 0.0f;  // spaces after it, counted once more text follows

    const auto appendText = [&](std::vector<Segment>& line, const std::string& piece,
                                const TextSpan* span) {
        if (piece.empty()) return;
        if (!line.empty() && line.back().span == span) {
            line.back().text += piece;
        } else {
            line.push_back(Segment{piece, span});
        }
    };
    const auto newLine = [&] {
        lines.emplace_back();
        lineWidth = 0.0f;
        pendingSpaces = 0.0f;
    };

    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.lineBreak) {
            newLine();
            continue;
        }
        // The unit that may not be broken: this piece and the ones joined to it.
        std::size_t last = i;
        while (last + 1 < pieces.size() && pieces[last].joinsNext && !pieces[last + 1].lineBreak)
            ++last;
        float unitWidth = 0.0f;
        for (std::size_t k = i; k <= last; ++k) {
            const Font* font = fontOf(pieces[k].span->bold);
            unitWidth += static_cast<float>(font->MeasureWidth(pieces[k].text));
            if (k < last)
                unitWidth += static_cast<float>(font->MeasureWidth(pieces[k].trailingSpaces));
        }
        const bool lineHasText = !lines.back().empty();
        if (wraps && lineHasText && lineWidth + pendingSpaces + unitWidth > limit) newLine();
        if (wraps && unitWidth > limit && i == last) {
            // Longer than a whole line (which is empty by now): cut it between characters.
            const Font* font = fontOf(piece.span->bold);
            std::string part;
            for (std::size_t at = 0; at < piece.text.size();) {
                const std::size_t length = Utf8Length(static_cast<unsigned char>(piece.text[at]));
                const std::string next = piece.text.substr(at, length);
                if (!part.empty() && static_cast<float>(font->MeasureWidth(part + next)) > limit) {
                    appendText(lines.back(), part, piece.span);
                    newLine();
                    part.clear();
                }
                part += next;
                at += length;
            }
            appendText(lines.back(), part, piece.span);
            appendText(lines.back(), piece.trailingSpaces, piece.span);
            lineWidth = static_cast<float>(font->MeasureWidth(part));
            pendingSpaces = static_cast<float>(font->MeasureWidth(piece.trailingSpaces));
            continue;
        }
        for (std::size_t k = i; k <= last; ++k) {
            const Piece& part = pieces[k];
            appendText(lines.back(), part.text, part.span);
            appendText(lines.back(), part.trailingSpaces, part.span);
        }
        lineWidth += pendingSpaces + unitWidth;
        pendingSpaces = static_cast<float>(
            fontOf(pieces[last].span->bold)->MeasureWidth(pieces[last].trailingSpaces));
        i = last;
    }

    // Runs with their measured widths; trailing spaces do not count for alignment.
    float y = 0.0f;
    for (std::vector<Segment>& segments : lines) {
        TextLine line;
        line.y = y;
        y += layout.lineHeight;
        while (!segments.empty()) {
            std::string& tail = segments.back().text;
            const std::size_t kept = tail.find_last_not_of(' ');
            if (kept == std::string::npos) {
                segments.pop_back();
                continue;
            }
            tail.erase(kept + 1);
            break;
        }
        float x = 0.0f;
        for (const Segment& segment : segments) {
            TextRun run;
            run.text = segment.text;
            run.bold = segment.span->bold && bold != nullptr;
            run.color = segment.span->color.value_or(settings.color);
            run.x = x;
            run.width = static_cast<float>(fontOf(segment.span->bold)->MeasureWidth(run.text));
            x += run.width;
            line.runs.push_back(std::move(run));
        }
        line.width = x;
        layout.width = std::max(layout.width, x);
        layout.lines.push_back(std::move(line));
    }
    layout.height = lines.empty() ? 0.0f
                                  : layout.lineHeight * static_cast<float>(lines.size() - 1) +
                                        static_cast<float>(regular->Height());

    const float boxWidth = settings.boxWidth > 0.0f ? settings.boxWidth : layout.width;
    const float boxHeight = settings.boxHeight > 0.0f ? settings.boxHeight : layout.height;
    float offsetY = 0.0f;
    if (settings.vertical == VerticalAlignment::Middle) offsetY = (boxHeight - layout.height) / 2;
    if (settings.vertical == VerticalAlignment::Bottom) offsetY = boxHeight - layout.height;
    for (TextLine& line : layout.lines) {
        float offsetX = 0.0f;
        if (settings.horizontal == HorizontalAlignment::Center)
            offsetX = (boxWidth - line.width) / 2;
        if (settings.horizontal == HorizontalAlignment::Right) offsetX = boxWidth - line.width;
        line.y += offsetY;
        for (TextRun& run : line.runs) run.x += offsetX;
    }
    return layout;
}

TextSize TextLayouter::PreferredSize(std::string_view text, TextLayoutSettings settings) const {
    settings.wrap = false;
    settings.boxWidth = 0.0f;
    settings.boxHeight = 0.0f;
    const TextLayout layout = Layout(text, settings);
    return TextSize{layout.width, layout.height};
}

}  // namespace Platform
