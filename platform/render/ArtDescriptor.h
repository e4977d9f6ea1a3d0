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
//   centred on its ink in its rect.
// An emoji layer is a colour picture of the emoji font, and takes only these members:
//   {"shape": "emoji", "emoji": "🧑‍🌾",   a short UTF-8 sequence that is one picture
//    "size": pixels,                    the picture's height (default 3/4 of the image's)
//    "offset": [x, y],                  of its centre from the image's centre, y down
//    "rotation": degrees (clockwise), "flip": mirrored left to right, "opacity": 0..1,
//    "shadow": {"color": "#...", "offset": [x, y], "blur": pixels}}   its silhouette below it
// Fonts come from ArtSettings through ArtFonts. A layer whose font or picture is missing is
// left out (the others still draw) and named in the paint report.
// Bad descriptors are refused with the member path of the fault (JsonError).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/ArtFonts.h"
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

struct ArtShadow {
    Color color{0, 0, 0, 96};
    float offsetX = 0.0f;
    float offsetY = 3.0f;
    float blur = 3.0f;
};

struct ArtLayer {
    enum class Shape { Rect, RoundedRect, Circle, Ellipse, Polygon, Star, Text, Emoji };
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
    float textSize = 16.0f;  // also an emoji's height; 0 for its default
    bool bold = false;
    std::string emoji;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    bool flip = false;
    float opacity = 1.0f;
    std::optional<ArtShadow> shadow;
};

// The layers a drawing left out, each with its member path ("layers[2]") and why.
struct ArtPaintReport {
    struct LeftOut {
        std::string member;
        std::string reason;
        bool fontMissing = false;  // logged once by the fonts, not per sprite
    };
    std::vector<LeftOut> leftOut;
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
    // Draws the layers; the result has straight (not premultiplied) alpha.
    Image Render(ArtFonts& fonts, ArtPaintReport* report = nullptr) const;
    // The same with the default fonts, opened for this drawing alone.
    Image Render() const;
};

}  // namespace Platform
