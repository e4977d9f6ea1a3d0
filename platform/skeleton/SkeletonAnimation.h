#pragma once
// The world renderer of a skeleton: drawn by cameras like a sprite, in world space at its
// node's transform (one skeleton unit is one world unit), sorted with the other world
// renderers by sorting layer and order. Its property block (Renderer) tints the whole
// skeleton. Draw and DrawAll draw it without a camera, given the map from world units to
// target pixels.

#include "platform/canvas/IWorldRenderer.h"
#include "platform/engine/Renderer.h"
#include "platform/render/SortedDrawList.h"
#include "platform/render/TextureCache.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/types/TypeName.h"

namespace Platform {

class Node;

class SkeletonAnimation final : public SkeletonComponent, public IWorldRenderer, public Renderer {
    BUNKER_TYPE("Platform", SkeletonAnimation, "Platform")

public:
    int SortingLayer() const override { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int SortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    Matrix2D SkeletonToWorld() const override;

    // Called by cameras with the node's placement.
    void DrawWorld(GraphicDrawContext& context) override;
    // worldToTarget: world units to target pixels (x right, y down). Nothing when disabled,
    // inactive or not initialized.
    void Draw(SortedDrawList& list, const Matrix2D& worldToTarget, TextureCache& textures);
    static void DrawAll(Node& root, SortedDrawList& list, const Matrix2D& worldToTarget,
                        TextureCache& textures);

    void VisitFields(FieldVisitor& fields) override;

private:
    void DrawPosed(DrawList& list, const Matrix2D& skeletonToTarget, TextureCache& textures,
                   float alpha);

    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace Platform
