#pragma once
// Generated art: a sprite described in JSON (content/art/*.json) and drawn with cairo when
// it is loaded, so icons and panels need no binary pictures. A descriptor:
//   {"size": [w, h],                   image size in pixels (1..4096)
//    "border": [left, bottom, right, top],  slicing borders, optional
//    "pivot": [x, y],                  optional, 0..1, y up
//    "layers": [ layer, ... ]}         drawn in order, each over the ones before
// A layer:
//   "shape": "rect" | "roundedRect" | "circle" | "ellipse" | "polygon" | "star" | "text"
//   "rect": [x, y, w, h]               where in the image (top-left origin); default all of it
//   "radius": corner radius of roundedRect; "sides": of polygon and star (3..64);
//   "inner": star's inner radius as a part of the outer (0..1); "rotation": degrees
//   "fill": "#RRGGBB[AA]" or {"gradient": "linear" | "radial", "angle": degrees (linear:
//           0 runs left to right, 90 bottom to top), "stops": [[position, colour], ...]}
//   "outline": {"color": "#...", "width": pixels}    drawn inside the shape's edge
//   text only: "text" (UTF-8), "size" (pixels), "bold", "color" (default white), "outline";
//   centred on its ink in its rect. Drawn with SDL_ttf from a font file (DejaVu Sans unless
//   the loader is given another), so no font configuration is read.
// Bad descriptors are refused with the member path of the fault (JsonError).

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Geometry.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"

namespace Platform {

struct ArtGradientStop {
    float position = 0.0f;
    Color color;
};

struct ArtFill {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    Color color;
    float angle = 0.0f;
    std::vector<ArtGradientStop> stops;
};

struct ArtLayer {
    enum class Shape { Rect, RoundedRect, Circle, Ellipse, Polygon, Star, Text };
    Shape shape = Shape::Rect;
    std::optional<RectF> rect;
    float radius = 0.0f;
    int sides = 5;
    float inner = 0.5f;
    float rotation = 0.0f;
    ArtFill fill;
    std::optional<Color> outlineColor;
    float outlineWidth = 0.0f;
    std::string text;
    float textSize = 16.0f;
    bool bold = false;
};

struct ArtDescriptor {
    int width = 0;
    int height = 0;
    SpriteBorder border;
    float pivotX = 0.5f;
    float pivotY = 0.5f;
    std::vector<ArtLayer> layers;

    // Throws JsonError.
    static ArtDescriptor Parse(std::string_view text);
    // Draws the layers; the result has straight (not premultiplied) alpha. Text layers use
    // the font file given (its bold style for "bold").
    Image Render(const std::filesystem::path& fontPath = kDefaultFont) const;

    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
};

}  // namespace Platform
