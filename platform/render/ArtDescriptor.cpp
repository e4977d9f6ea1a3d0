#include "platform/render/ArtDescriptor.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "platform/json/JsonError.h"
#include "platform/json/JsonText.h"

namespace Platform {

namespace {

constexpr int kMaxSide = 4096;

[[noreturn]] void Refuse(std::string_view member, std::string reason) {
    JsonError error(std::move(reason));
    error.PrependMember(member);
    throw error;
}

const JsonValue* Member(const JsonValue& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

float Number(const JsonValue& object, const char* name, float fallback) {
    const JsonValue* value = Member(object, name);
    if (value == nullptr) return fallback;
    if (!value->is_number()) Refuse(name, "expected a number");
    return value->get<float>();
}

std::vector<float> Numbers(const JsonValue& object, const char* name, std::size_t count) {
    const JsonValue* value = Member(object, name);
    if (value == nullptr) return {};
    if (!value->is_array() || value->size() != count) {
        Refuse(name, "expected an array of " + std::to_string(count) + " numbers");
    }
    std::vector<float> numbers;
    for (const JsonValue& item : *value) {
        if (!item.is_number()) Refuse(name, "expected numbers");
        numbers.push_back(item.get<float>());
    }
    return numbers;
}

Color ColorValue(const JsonValue& value, std::string_view member) {
    const std::optional<Color> color =
        value.is_string() ? Color::ParseHex(value.get<std::string>()) : std::nullopt;
    if (!color) Refuse(member, "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return *color;
}

ArtFill ReadFill(const JsonValue& value) {
    ArtFill fill;
    if (value.is_string()) {
        fill.kind = ArtFill::Kind::Solid;
        fill.color = ColorValue(value, "fill");
        return fill;
    }
    if (!value.is_object()) Refuse("fill", "expected a colour or a gradient object");
    const JsonValue* kind = Member(value, "gradient");
    const std::string name = kind && kind->is_string() ? kind->get<std::string>() : "";
    if (name == "linear") {
        fill.kind = ArtFill::Kind::Linear;
    } else if (name == "radial") {
        fill.kind = ArtFill::Kind::Radial;
    } else {
        Refuse("fill", "\"gradient\" must be \"linear\" or \"radial\"");
    }
    try {
        fill.angle = Number(value, "angle", 0.0f);
        const JsonValue* stops = Member(value, "stops");
        if (stops == nullptr || !stops->is_array() || stops->size() < 2) {
            Refuse("stops", "a gradient needs at least two stops");
        }
        for (std::size_t i = 0; i < stops->size(); ++i) {
            const JsonValue& stop = (*stops)[i];
            if (!stop.is_array() || stop.size() != 2 || !stop[0].is_number()) {
                Refuse("stops", "a stop is [position, colour]");
            }
            fill.stops.push_back({stop[0].get<float>(), ColorValue(stop[1], "stops")});
        }
    } catch (JsonError& error) {
        error.PrependMember("fill");
        throw;
    }
    return fill;
}

ArtLayer ReadLayer(const JsonValue& value) {
    if (!value.is_object()) throw JsonError("a layer must be an object");
    ArtLayer layer;
    const JsonValue* shape = Member(value, "shape");
    const std::string name = shape && shape->is_string() ? shape->get<std::string>() : "";
    static const std::pair<const char*, ArtLayer::Shape> kShapes[] = {
        {"rect", ArtLayer::Shape::Rect},       {"roundedRect", ArtLayer::Shape::RoundedRect},
        {"circle", ArtLayer::Shape::Circle},   {"ellipse", ArtLayer::Shape::Ellipse},
        {"polygon", ArtLayer::Shape::Polygon}, {"star", ArtLayer::Shape::Star},
        {"text", ArtLayer::Shape::Text}};
    bool known = false;
    for (const auto& [text, kind] : kShapes) {
        if (name == text) {
            layer.shape = kind;
            known = true;
        }
    }
    if (!known) Refuse("shape", "unknown shape '" + name + "'");
    if (const std::vector<float> rect = Numbers(value, "rect", 4); !rect.empty()) {
        layer.rect = RectF{rect[0], rect[1], rect[2], rect[3]};
    }
    layer.radius = Number(value, "radius", 0.0f);
    layer.sides = static_cast<int>(Number(value, "sides", 5.0f));
    if (layer.sides < 3 || layer.sides > 64) Refuse("sides", "expected 3..64");
    layer.inner = Number(value, "inner", 0.5f);
    if (!(layer.inner > 0.0f && layer.inner <= 1.0f)) Refuse("inner", "expected 0..1");
    layer.rotation = Number(value, "rotation", 0.0f);
    if (const JsonValue* fill = Member(value, "fill")) layer.fill = ReadFill(*fill);
    if (const JsonValue* outline = Member(value, "outline")) {
        if (!outline->is_object() || !Member(*outline, "color")) {
            Refuse("outline", "expected {\"color\": ..., \"width\": ...}");
        }
        layer.outlineColor = ColorValue(*Member(*outline, "color"), "outline");
        layer.outlineWidth = Number(*outline, "width", 1.0f);
    }
    if (layer.shape == ArtLayer::Shape::Text) {
        const JsonValue* text = Member(value, "text");
        if (text == nullptr || !text->is_string()) Refuse("text", "a text layer needs \"text\"");
        layer.text = JsonText::ToValidUtf8(text->get<std::string>());
        layer.textSize = Number(value, "size", 16.0f);
        if (const JsonValue* bold = Member(value, "bold"))
            layer.bold = bold->is_boolean() && bold->get<bool>();
        if (const JsonValue* color = Member(value, "color")) {
            layer.fill.kind = ArtFill::Kind::Solid;
            layer.fill.color = ColorValue(*color, "color");
        }
    }
    return layer;
}

void SetColor(cairo_t* cr, Color c) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0);
}

void PathOf(cairo_t* cr, const ArtLayer& layer, const RectF& box) {
    const double x = box.x, y = box.y, w = box.width, h = box.height;
    cairo_new_path(cr);
    switch (layer.shape) {
        case ArtLayer::Shape::Rect:
            cairo_rectangle(cr, x, y, w, h);
            break;
        case ArtLayer::Shape::RoundedRect: {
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
            if (rx <= 0 || ry <= 0) break;
            cairo_save(cr);
            cairo_translate(cr, x + w / 2, y + h / 2);
            cairo_scale(cr, rx, ry);
            cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
            cairo_restore(cr);
            cairo_close_path(cr);
            break;
        }
        case ArtLayer::Shape::Polygon:
        case ArtLayer::Shape::Star: {
            const bool star = layer.shape == ArtLayer::Shape::Star;
            const int corners = star ? layer.sides * 2 : layer.sides;
            const double rx = w / 2, ry = h / 2;
            const double start = (layer.rotation - 90.0) * std::numbers::pi / 180.0;
            for (int i = 0; i < corners; ++i) {
                const double angle = start + 2 * std::numbers::pi * i / corners;
                const double scale = star && (i % 2 == 1) ? layer.inner : 1.0;
                cairo_line_to(cr, x + rx + std::cos(angle) * rx * scale,
                              y + ry + std::sin(angle) * ry * scale);
            }
            cairo_close_path(cr);
            break;
        }
        case ArtLayer::Shape::Text:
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

void ApplyFill(cairo_t* cr, const ArtFill& fill, const RectF& box, bool preserve) {
    if (fill.kind == ArtFill::Kind::None) return;
    if (fill.kind == ArtFill::Kind::Solid) {
        SetColor(cr, fill.color);
        preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
        return;
    }
    const auto pattern = GradientOf(fill, box);
    cairo_set_source(cr, pattern.get());
    preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

// Glyphs come from SDL_ttf (the font file, no font configuration involved) as white coverage,
// then cairo paints the colour through them, centred on their ink.
struct GlyphMask {
    std::vector<std::uint8_t> alpha;  // cairo A8 rows
    int width = 0;
    int height = 0;
    int stride = 0;
    int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
};

std::optional<GlyphMask> RenderGlyphs(const std::filesystem::path& fontPath, const ArtLayer& layer,
                                      int outline) {
    if (TTF_Init() != 0) return std::nullopt;
    std::optional<GlyphMask> mask;
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), std::max(1, static_cast<int>(layer.textSize)));
    if (font != nullptr) {
        if (layer.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        TTF_SetFontOutline(font, outline);
        SDL_Surface* drawn =
            TTF_RenderUTF8_Blended(font, layer.text.c_str(), SDL_Color{255, 255, 255, 255});
        SDL_Surface* rgba =
            drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rgba != nullptr) {
            GlyphMask glyphs;
            glyphs.width = rgba->w;
            glyphs.height = rgba->h;
            glyphs.stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, rgba->w);
            glyphs.alpha.assign(static_cast<std::size_t>(glyphs.stride) * rgba->h, 0);
            glyphs.inkLeft = rgba->w;
            glyphs.inkTop = rgba->h;
            for (int y = 0; y < rgba->h; ++y) {
                const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
                for (int x = 0; x < rgba->w; ++x) {
                    const std::uint8_t a = row[x * 4 + 3];
                    glyphs.alpha[static_cast<std::size_t>(y) * glyphs.stride + x] = a;
                    if (a == 0) continue;
                    glyphs.inkLeft = std::min(glyphs.inkLeft, x);
                    glyphs.inkTop = std::min(glyphs.inkTop, y);
                    glyphs.inkRight = std::max(glyphs.inkRight, x + 1);
                    glyphs.inkBottom = std::max(glyphs.inkBottom, y + 1);
                }
            }
            if (glyphs.inkRight > glyphs.inkLeft) mask = std::move(glyphs);
            SDL_FreeSurface(rgba);
        }
        if (drawn != nullptr) SDL_FreeSurface(drawn);
        TTF_CloseFont(font);
    }
    TTF_Quit();
    return mask;
}

void PaintThrough(cairo_t* cr, GlyphMask& glyphs, double x, double y) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        glyphs.alpha.data(), CAIRO_FORMAT_A8, glyphs.width, glyphs.height, glyphs.stride);
    cairo_mask_surface(cr, surface, x, y);
    cairo_surface_destroy(surface);
}

void DrawText(cairo_t* cr, const ArtLayer& layer, const RectF& box,
              const std::filesystem::path& fontPath) {
    const int outline =
        layer.outlineColor ? std::max(1, static_cast<int>(std::lround(layer.outlineWidth))) : 0;
    std::optional<GlyphMask> glyphs = RenderGlyphs(fontPath, layer, 0);
    if (!glyphs) return;
    const double x = std::round(box.x + box.width / 2 - (glyphs->inkLeft + glyphs->inkRight) / 2.0);
    const double y =
        std::round(box.y + box.height / 2 - (glyphs->inkTop + glyphs->inkBottom) / 2.0);
    if (outline > 0) {
        // The outlined rendering is the plain one grown by the outline on every side.
        if (std::optional<GlyphMask> outer = RenderGlyphs(fontPath, layer, outline)) {
            SetColor(cr, *layer.outlineColor);
            PaintThrough(cr, *outer, x - outline, y - outline);
        }
    }
    SetColor(
        cr, layer.fill.kind == ArtFill::Kind::Solid ? layer.fill.color : Color{255, 255, 255, 255});
    PaintThrough(cr, *glyphs, x, y);
}

}  // namespace

ArtDescriptor ArtDescriptor::Parse(std::string_view text) {
    const JsonValue document = JsonText::Parse(text);
    if (!document.is_object()) throw JsonError("an art descriptor must be an object");
    ArtDescriptor art;
    const std::vector<float> size = Numbers(document, "size", 2);
    if (size.empty()) Refuse("size", "\"size\": [width, height] is required");
    art.width = static_cast<int>(size[0]);
    art.height = static_cast<int>(size[1]);
    if (art.width < 1 || art.height < 1 || art.width > kMaxSide || art.height > kMaxSide) {
        Refuse("size", "each side must be 1.." + std::to_string(kMaxSide));
    }
    if (const std::vector<float> border = Numbers(document, "border", 4); !border.empty()) {
        art.border = SpriteBorder{border[0], border[1], border[2], border[3]};
        if (art.border.left < 0 || art.border.bottom < 0 || art.border.right < 0 ||
            art.border.top < 0 || art.border.left + art.border.right > art.width ||
            art.border.top + art.border.bottom > art.height) {
            Refuse("border", "borders must be positive and fit in the image");
        }
    }
    if (const std::vector<float> pivot = Numbers(document, "pivot", 2); !pivot.empty()) {
        art.pivotX = pivot[0];
        art.pivotY = pivot[1];
    }
    const JsonValue* layers = Member(document, "layers");
    if (layers == nullptr || !layers->is_array()) Refuse("layers", "expected an array of layers");
    for (std::size_t i = 0; i < layers->size(); ++i) {
        try {
            art.layers.push_back(ReadLayer((*layers)[i]));
        } catch (JsonError& error) {
            error.PrependIndex(i);
            error.PrependMember("layers");
            throw;
        }
    }
    return art;
}

Image ArtDescriptor::Render(const std::filesystem::path& fontPath) const {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
    const RectF whole{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    for (const ArtLayer& layer : layers) {
        RectF box = layer.rect.value_or(whole);
        if (layer.shape == ArtLayer::Shape::Text) {
            DrawText(cr, layer, box, fontPath);
            continue;
        }
        // The outline is drawn inside the edge: the path shrinks by half its width.
        const float inset = layer.outlineColor ? layer.outlineWidth / 2 : 0.0f;
        box = RectF{box.x + inset, box.y + inset, box.width - inset * 2, box.height - inset * 2};
        ArtLayer shrunk = layer;
        shrunk.radius = std::max(0.0f, layer.radius - inset);
        PathOf(cr, shrunk, box);
        ApplyFill(cr, layer.fill, box, true);
        if (layer.outlineColor && layer.outlineWidth > 0) {
            SetColor(cr, *layer.outlineColor);
            cairo_set_line_width(cr, layer.outlineWidth);
            cairo_stroke(cr);
        }
        cairo_new_path(cr);
    }
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied native-endian ARGB words; images are straight RGBA bytes.
    Image image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = row[x];
            const std::uint8_t a = pixel >> 24;
            if (a == 0) continue;
            const auto unpremultiply = [a](std::uint32_t channel) {
                return static_cast<std::uint8_t>(
                    std::min<std::uint32_t>(255, (channel * 255 + a / 2) / a));
            };
            image.SetPixel(
                x, y,
                Color{unpremultiply((pixel >> 16) & 0xFF), unpremultiply((pixel >> 8) & 0xFF),
                      unpremultiply(pixel & 0xFF), a});
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace Platform
