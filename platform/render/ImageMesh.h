#pragma once
// The quads of a UI image for each of its kinds, built into a Mesh that a caller may
// recolour (gradient images do) before adding it to a draw list:
//   Simple  the sprite stretched over the rect (or fitted, with preserveAspect);
//   Sliced  nine patches: corners unscaled, edges stretched along, the centre both ways;
//   Tiled   the sprite repeated at its own size from the top-left, the last row and column cut;
//   Filled  a part of the sprite: a bar from one edge, or a pie from the centre, a corner or
//           an edge's middle, swept clockwise or not.
// Without a sprite the rect is filled with the colour. Tiling ignores slicing borders.

#include "platform/json/JsonEnum.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"

namespace Platform {

enum class ImageType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

template <>
struct JsonEnumNames<ImageType> {
    static constexpr JsonEnumName<ImageType> Values[] = {{ImageType::Simple, "Simple"},
                                                         {ImageType::Sliced, "Sliced"},
                                                         {ImageType::Tiled, "Tiled"},
                                                         {ImageType::Filled, "Filled"}};
};

template <>
struct JsonEnumNames<FillMethod> {
    static constexpr JsonEnumName<FillMethod> Values[] = {{FillMethod::Horizontal, "Horizontal"},
                                                          {FillMethod::Vertical, "Vertical"},
                                                          {FillMethod::Radial90, "Radial90"},
                                                          {FillMethod::Radial180, "Radial180"},
                                                          {FillMethod::Radial360, "Radial360"}};
};

// Fill origins per method: Horizontal Left 0, Right 1; Vertical Bottom 0, Top 1;
// Radial90 BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3;
// Radial180 Bottom 0, Left 1, Top 2, Right 3; Radial360 Bottom 0, Right 1, Top 2, Left 3.
struct ImageMeshSettings {
    ImageType type = ImageType::Simple;
    Color color{255, 255, 255, 255};
    bool preserveAspect = false;
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    // Sprite pixels per rect unit, for borders and tiles.
    float pixelsPerUnitMultiplier = 1.0f;
};

// The part of a sprite a mesh needs: its texture and where it sits in it.
struct SpriteFrame {
    TextureId texture;
    float textureWidth = 0.0f;
    float textureHeight = 0.0f;
    RectF rect;  // in texture pixels
    SpriteBorder border;

    static SpriteFrame Of(const Sprite& sprite, TextureId texture);
};

// Replaces out's contents. Nothing for an empty rect or a fill amount of 0.
void BuildImageMesh(const RectF& rect, const SpriteFrame* sprite, const ImageMeshSettings& settings,
                    Mesh& out);
// Whether BuildImageMesh builds the same mesh from these as from those, as far as they go.
bool SameFrame(const SpriteFrame& a, const SpriteFrame& b);
bool SameSettings(const ImageMeshSettings& a, const ImageMeshSettings& b);

}  // namespace Platform
