/*
 * Turns a descriptor's layers, in their order, into one image by drawing them on a single cairo
 * context that starts fully transparent. Shape layers go from an outline path to a fill and then
 * an optional stroke, text goes through cairo glyphs, and emoji pictures are looked up in the
 * shared fonts and handed to the emoji drawing. The context is the state the helpers share, so
 * each has to leave no path, font or scale behind that would change a later layer. A layer that
 * lacks its font or picture is reported and the loop goes on.
 */
#include "platform/render/ArtPainter.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "platform/render/CairoImage.h"
#include "platform/render/EmojiDrawing.h"

namespace Platform {

namespace {

void SetColor(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

// Replaces the context's current path and paints nothing. Text and emoji leave the path empty.
void PathOf(cairo_t* cr, const ArtLayer& layer, const RectF& box) {
    const double x = box.x, y = box.y, w = box.width, h = box.height;
    cairo_new_path(cr);
    switch (layer.shape) {
        case ArtLayer::Shape::Rect:
            cairo_rectangle(cr, x, y, w, h);
            break;
        case ArtLayer::Shape::RoundedRect: {
            // Half the shorter side is the largest radius whose arcs still meet: radius 15 in a
            // 40x20 box becomes 10. Cairo joins the four arcs with straight lines by itself.
            const double r = std::clamp<double>(layer.radius, 0.0, std::min(w, h) / 2.0);
            const double pi = std::numbers::pi;
            cairo_arc(cr, x + w - r, y + r, r, -pi / 2, 0);
            cairo_arc(cr, x + w - r, y + h - r, r, 0, pi / 2);
            cairo_arc(cr, x + r, y + h - r, r, pi / 2, pi);
            cairo_arc(cr, x + r, y + r, r, pi, 3 * pi / 2);
            cairo_close_path(cr);
            break;
        }
        case ArtLayer::Shape::Circle:
        case ArtLayer::Shape::Ellipse: {
            const double rx = layer.shape == ArtLayer::Shape::Circle ? std::min(w, h) / 2 : w / 2;
            const double ry = layer.shape == ArtLayer::Shape::Circle ? rx : h / 2;
            // A zero scale would put the context into an error state, and cairo would then ignore
            // the layers after this one too.
            if (rx <= 0 || ry <= 0) break;
            cairo_save(cr);
            cairo_translate(cr, x + w / 2, y + h / 2);
            cairo_scale(cr, rx, ry);
            cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
            // The path keeps its scaled points, but the scale must go before stroking or the
            // outline's width would be stretched with it.
            cairo_restore(cr);
            cairo_close_path(cr);
            break;
        }
        case ArtLayer::Shape::Polygon:
        case ArtLayer::Shape::Star: {
            const bool star = layer.shape == ArtLayer::Shape::Star;
            const int corners = star ? layer.sides * 2 : layer.sides;
            const double rx = w / 2, ry = h / 2;
            // Minus 90 puts the first corner at the top. With y down, a growing angle turns
            // clockwise.
            const double start = (layer.rotation - 90.0) * std::numbers::pi / 180.0;
            for (int i = 0; i < corners; ++i) {
                const double angle = start + 2 * std::numbers::pi * i / corners;
                // Odd corners of a star are the inner ones: 5 sides give 10 corners, alternating
                // between scale 1 and the inner radius.
                const double scale = star && (i % 2 == 1) ? layer.inner : 1.0;
                cairo_line_to(cr, x + rx + std::cos(angle) * rx * scale,
                              y + ry + std::sin(angle) * ry * scale);
            }
            cairo_close_path(cr);
            break;
        }
        case ArtLayer::Shape::Text:
        case ArtLayer::Shape::Emoji:
            break;
    }
}

// Owns a cairo pattern for the time of one fill.
struct PatternDeleter {
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};

std::unique_ptr<cairo_pattern_t, PatternDeleter> GradientOf(const ArtFill& fill, const RectF& box) {
    cairo_pattern_t* pattern = nullptr;
    const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
    if (fill.kind == ArtFill::Kind::Linear) {
        // Angle 0 runs left to right, 90 bottom to top; the ramp spans the box's extent.
        const double a = fill.angle * std::numbers::pi / 180.0;
        const double dx = std::cos(a), dy = -std::sin(a);
        // Half the box's extent along the gradient's direction. In a 100x40 box, angle 0 gives 50
        // and angle 90 gives 20, so the ramp ends on the edges; 45 gives about 49.5, which reaches
        // the corners.
        const double half = (std::abs(dx) * box.width + std::abs(dy) * box.height) / 2;
        pattern = cairo_pattern_create_linear(cx - dx * half, cy - dy * half, cx + dx * half,
                                              cy + dy * half);
    } else {
        pattern =
            cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(box.width, box.height) / 2);
    }
    for (const ArtGradientStop& stop : fill.stops) {
        const Color c = stop.color;
        cairo_pattern_add_color_stop_rgba(pattern, std::clamp(stop.position, 0.0f, 1.0f),
                                          c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
    }
    return std::unique_ptr<cairo_pattern_t, PatternDeleter>(pattern);
}

// With preserve the path survives for a stroke to follow; without it cairo clears the path.
void ApplyFill(cairo_t* cr, const ArtFill& fill, const RectF& box, bool preserve) {
    if (fill.kind == ArtFill::Kind::None) return;
    if (fill.kind == ArtFill::Kind::Solid) {
        SetColor(cr, fill.color);
        preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
        return;
    }
    const auto pattern = GradientOf(fill, box);
    // Cairo takes its own reference to the pattern, so ours may be dropped on return.
    cairo_set_source(cr, pattern.get());
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

// Centred on its ink in its box; an outline is a stroke around the glyphs under their fill.
bool DrawText(cairo_t* cr, const ArtLayer& layer, const RectF& box, ArtFonts& fonts) {
    cairo_font_face_t* face = fonts.TextFace(layer.bold);
    if (face == nullptr) return false;
    cairo_save(cr);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, std::max(1.0f, layer.textSize));
    cairo_font_options_t* options = cairo_font_options_create();
    // Without hinting, outlines and metrics aren't snapped to whole pixels, so the measured ink
    // matches what is drawn. This must be set before the scaled font is fetched below.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    const bool shaped = cairo_scaled_font_text_to_glyphs(
                            cairo_get_scaled_font(cr), 0, 0, layer.text.c_str(), -1, &glyphs,
                            &count, nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS;
    if (shaped && count > 0) {
        cairo_text_extents_t ink;
        cairo_glyph_extents(cr, glyphs, count, &ink);
        // Moves the ink's centre to the box's: in a box from 0 to 64, ink with bearing 2 and width
        // 20 has its centre at 12, so it shifts by 20 and covers 22 to 42.
        const double dx = box.x + box.width / 2 - (ink.x_bearing + ink.width / 2);
        const double dy = box.y + box.height / 2 - (ink.y_bearing + ink.height / 2);
        for (int i = 0; i < count; ++i) {
            glyphs[i].x += dx;
            glyphs[i].y += dy;
        }
        if (layer.outlineColor && layer.outlineWidth > 0) {
            cairo_glyph_path(cr, glyphs, count);
            SetColor(cr, *layer.outlineColor);
            // The stroke lies half inside the glyphs, where the fill then covers it; doubling
            // leaves the full width visible outside.
            cairo_set_line_width(cr, layer.outlineWidth * 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        }
        // Stroking consumed the path, so it is built again for the fill.
        cairo_glyph_path(cr, glyphs, count);
        SetColor(cr, layer.fill.kind == ArtFill::Kind::Solid ? layer.fill.color
                                                             : Color{255, 255, 255, 255});
        cairo_fill(cr);
    }
    if (glyphs != nullptr) cairo_glyph_free(glyphs);
    cairo_restore(cr);
    return true;
}

void DrawShape(cairo_t* cr, const ArtLayer& layer, RectF box) {
    // The outline is drawn inside the edge: the path shrinks by half its width.
    const float inset = layer.outlineColor ? layer.outlineWidth / 2 : 0.0f;
    box = RectF{box.x + inset, box.y + inset, box.width - inset * 2, box.height - inset * 2};
    ArtLayer shrunk = layer;
    // The stroke adds the inset back: radius 10 with a 4 pixel outline gives a path of radius 8,
    // whose stroke's outer edge has radius 10 again.
    shrunk.radius = std::max(0.0f, layer.radius - inset);
    PathOf(cr, shrunk, box);
    ApplyFill(cr, layer.fill, box, true);
    if (layer.outlineColor && layer.outlineWidth > 0) {
        SetColor(cr, *layer.outlineColor);
        cairo_set_line_width(cr, layer.outlineWidth);
        cairo_stroke(cr);
    }
    // A fill without an outline leaves its path behind, and a text layer appends its glyphs to the
    // current path, so the old shape would be painted again with the text.
    cairo_new_path(cr);
}

}  // namespace

Image ArtPainter::Paint(const ArtDescriptor& art, ArtPaintReport* report) const {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, art.width, art.height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    const RectF whole{0.0f, 0.0f, static_cast<float>(art.width), static_cast<float>(art.height)};
    const auto leaveOut = [report](std::size_t index, std::string reason, bool fontMissing) {
        if (report == nullptr) return;
        report->leftOut.push_back(
            {"layers[" + std::to_string(index) + "]", std::move(reason), fontMissing});
    };
    for (std::size_t i = 0; i < art.layers.size(); ++i) {
        const ArtLayer& layer = art.layers[i];
        if (layer.shape == ArtLayer::Shape::Text) {
            if (!DrawText(cr, layer, layer.rect.value_or(whole), *fonts_)) {
                leaveOut(i, "no text font", true);
            }
        } else if (layer.shape == ArtLayer::Shape::Emoji) {
            // The lookup shares ownership of the picture, so it outlives a release of the emoji
            // font by another thread while it is drawn here.
            const EmojiLookup emoji = fonts_->Emoji(
                layer.emoji,
                static_cast<int>(std::lround(EmojiHeight(layer, art.width, art.height))));
            if (emoji.picture) {
                DrawEmoji(cr, *emoji.picture, layer, art.width, art.height);
            } else {
                leaveOut(i, emoji.error, emoji.fontMissing);
            }
        } else {
            DrawShape(cr, layer, layer.rect.value_or(whole));
        }
    }
    // Cairo may hold back drawing; flushing completes it before the pixels are read, which must
    // happen before the surface is destroyed.
    cairo_surface_flush(surface);
    Image image = ImageFromCairo(surface);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace Platform
