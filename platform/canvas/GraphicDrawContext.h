#pragma once
// What a graphic is handed when it is drawn: where its node's local space lands in target
// pixels, the alpha of its groups, and the shared caches (textures, text, shape inversions).
// Graphics build their meshes in local units with y up, as rects are read, and hand them
// here; axis-aligned quads of one colour become plain quads, which the software renderer
// copies much faster than triangles.

#include <memory>

#include "platform/canvas/PlacedMeshMemo.h"
#include "platform/engine/Matrix2D.h"
#include "platform/engine/Rect.h"
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"
#include "platform/render/Mesh.h"
#include "platform/render/TextureCache.h"

namespace Platform {

class AssetManager;
class CanvasRenderer;
class FontLibrary;
class TextLayouter;
class TextRenderer;

// A local rect's bounding box under a placement, in its target's pixels.
RectF PixelBoundsOf(const Matrix2D& toPixels, const Rect& local);

class GraphicDrawContext {
public:
    GraphicDrawContext(CanvasRenderer& renderer, DrawList& list)
        : renderer_(&renderer), list_(&list) {}

    DrawList& List() const { return *list_; }
    // Local units (y up) to target pixels (y down) for the node being drawn.
    const Matrix2D& ToPixels() const { return toPixels_; }
    void SetToPixels(const Matrix2D& matrix) { toPixels_ = matrix; }
    // World units to target pixels: for canvases, screen points (y up) to pixels (y down).
    const Matrix2D& WorldToPixels() const { return worldToPixels_; }
    void SetWorldToPixels(const Matrix2D& matrix) { worldToPixels_ = matrix; }
    // The product of the groups above the graphic, 0..1.
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    // Only rotation-free, unmirrored placements keep rects as rects.
    bool IsAxisAligned() const;
    // The local rect's bounding box in target pixels.
    RectF PixelBounds(const Rect& local) const;

    // Adds a mesh given in local units; its vertex alpha is multiplied by Alpha(). uv runs
    // over the whole texture of textureWidth x textureHeight pixels. source (optional) is the
    // picture behind the texture, so scaled copies can be made of it.
    // With a memo, a mesh and placement the same as its last draw's add what they added then.
    void AddLocalMesh(Mesh& mesh, float textureWidth, float textureHeight,
                      const std::shared_ptr<const Image>& source = nullptr,
                      PlacedMeshMemo* memo = nullptr);
    // For a graphic that knows its mesh is the one it handed in with the memo last time: adds
    // what AddLocalMesh would add for it (scratch is room for placing it again). False,
    // adding nothing, when the memo keeps no mesh.
    bool AddKeptMesh(PlacedMeshMemo& memo, float textureWidth, float textureHeight,
                     const std::shared_ptr<const Image>& source, Mesh& scratch);

    // Shared caches.
    TextureCache& Textures() const;
    TextureId TextureOf(const std::shared_ptr<const Image>& image) const;
    // A texture of the image with its alpha inverted (for holes with a shape).
    TextureId InvertedTextureOf(const std::shared_ptr<const Image>& image) const;
    // The graphic shows a render texture this frame: the cameras drawing into it draw.
    void ShowsRenderTexture(TextureId texture) const;
    TextLayouter& Layouter() const;
    TextRenderer& Text() const;
    const std::shared_ptr<FontLibrary>& Fonts() const;
    // Null when the renderer was given none.
    AssetManager* Assets() const;

private:
    // What goes into the list, into the memo too when there is one.
    void AddQuad(TextureId texture, const RectF& dest, const RectF& source, Color color,
                 PlacedMeshMemo* memo);
    bool AddAsQuads(const Mesh& mesh, float textureWidth, float textureHeight,
                    const std::shared_ptr<const Image>& source, PlacedMeshMemo* memo);
    // Whether the memo's mesh drawn now adds what it added then.
    bool ReplaysPlacement(const PlacedMeshMemo& memo, float textureWidth, float textureHeight,
                          const Image* source) const;
    bool Replays(const PlacedMeshMemo& memo, const Mesh& mesh, float textureWidth,
                 float textureHeight, const Image* source) const;
    void Replay(const PlacedMeshMemo& memo);
    void Keep(PlacedMeshMemo& memo, const Mesh& mesh, float textureWidth, float textureHeight,
              const Image* source) const;

    CanvasRenderer* renderer_;
    DrawList* list_;
    Matrix2D toPixels_;
    Matrix2D worldToPixels_;
    float alpha_ = 1.0f;
};

}  // namespace Platform
