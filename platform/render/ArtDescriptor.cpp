#include "platform/render/ArtDescriptor.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "platform/json/JsonError.h"
#include "platform/json/JsonText.h"
#include "platform/render/ArtPainter.h"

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

bool Flag(const JsonValue& object, const char* name) {
    const JsonValue* value = Member(object, name);
    if (value == nullptr) return false;
    if (!value->is_boolean()) Refuse(name, "expected true or false");
    return value->get<bool>();
}

// Refuses every member the object's kind does not take, so a misspelt one is not ignored.
void OnlyMembers(const JsonValue& object, std::initializer_list<std::string_view> known,
                 std::string_view kind) {
    for (const auto& [name, value] : object.items()) {
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            Refuse(name, "unknown member of " + std::string(kind));
        }
    }
}

ArtShadow ReadShadow(const JsonValue& value) {
    if (!value.is_object()) Refuse("shadow", "expected {\"color\", \"offset\", \"blur\"}");
    ArtShadow shadow;
    try {
        OnlyMembers(value, {"color", "offset", "blur"}, "a shadow");
        if (const JsonValue* color = Member(value, "color"))
            shadow.color = ColorValue(*color, "color");
        if (const std::vector<float> offset = Numbers(value, "offset", 2); !offset.empty()) {
            shadow.offsetX = offset[0];
            shadow.offsetY = offset[1];
        }
        shadow.blur = Number(value, "blur", shadow.blur);
        if (!(shadow.blur >= 0.0f && shadow.blur <= 32.0f)) Refuse("blur", "expected 0..32");
    } catch (JsonError& error) {
        error.PrependMember("shadow");
        throw;
    }
    return shadow;
}

constexpr std::size_t kMaxEmojiBytes = 64;

ArtLayer ReadEmojiLayer(const JsonValue& value) {
    OnlyMembers(value,
                {"shape", "emoji", "size", "offset", "rotation", "flip", "opacity", "shadow"},
                "an emoji layer");
    ArtLayer layer;
    layer.shape = ArtLayer::Shape::Emoji;
    const JsonValue* emoji = Member(value, "emoji");
    if (emoji == nullptr || !emoji->is_string() || emoji->get<std::string>().empty()) {
        Refuse("emoji", "an emoji layer needs \"emoji\": its UTF-8 sequence");
    }
    layer.emoji = emoji->get<std::string>();
    if (layer.emoji.size() > kMaxEmojiBytes || !JsonText::IsValidUtf8(layer.emoji)) {
        Refuse("emoji", "expected a short UTF-8 sequence");
    }
    layer.textSize = Number(value, "size", 0.0f);
    if (!(layer.textSize >= 0.0f && layer.textSize <= kMaxSide)) {
        Refuse("size", "expected 0.." + std::to_string(kMaxSide));
    }
    if (const std::vector<float> offset = Numbers(value, "offset", 2); !offset.empty()) {
        layer.offsetX = offset[0];
        layer.offsetY = offset[1];
    }
    layer.rotation = Number(value, "rotation", 0.0f);
    layer.flip = Flag(value, "flip");
    layer.opacity = Number(value, "opacity", 1.0f);
    if (!(layer.opacity >= 0.0f && layer.opacity <= 1.0f)) Refuse("opacity", "expected 0..1");
    if (const JsonValue* shadow = Member(value, "shadow")) layer.shadow = ReadShadow(*shadow);
    return layer;
}

ArtLayer ReadLayer(const JsonValue& value) {
    if (!value.is_object()) throw JsonError("a layer must be an object");
    ArtLayer layer;
    const JsonValue* shape = Member(value, "shape");
    const std::string name = shape && shape->is_string() ? shape->get<std::string>() : "";
    if (name == "emoji") return ReadEmojiLayer(value);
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

Image ArtDescriptor::Render(ArtFonts& fonts, ArtPaintReport* report) const {
    return ArtPainter(fonts).Paint(*this, report);
}

Image ArtDescriptor::Render() const {
    ArtFonts fonts;
    return Render(fonts);
}

}  // namespace Platform
