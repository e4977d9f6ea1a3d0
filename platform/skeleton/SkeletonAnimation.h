#pragma once
// The world renderer of a skeleton: drawn in world space at its node's transform, sorted
// with other world drawing by sorting layer and order. The camera pass hands it the map from
// world units to target pixels; DrawAll draws every active one under a node. Cameras draw it
// as one of their world renderers. Its property
// block (Renderer) tints the whole skeleton.

#include "platform/canvas/IWorldRenderer.h"
#include "platform/engine/Renderer.h"
#include "platform/render/SortedDrawList.h"
#include "platform/render/TextureCache.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/types/TypeName.h"

namespace Platform {

class Node;

class SkeletonAnimation final : public SkeletonComponent, public Renderer, public IWorldRenderer {
    BUNKER_TYPE("Platform", SkeletonAnimation, "Platform")

public:
    int SortingLayer() const override { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int SortingOrder() const override { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    Matrix2D SkeletonToWorld() const override;

    // worldToTarget: world units to target pixels (x right, y down). Nothing when disabled,
    // inactive or not initialized.
    void Draw(SortedDrawList& list, const Matrix2D& worldToTarget, TextureCache& textures);
    static void DrawAll(Node& root, SortedDrawList& list, const Matrix2D& worldToTarget,
                        TextureCache& textures);

    // Drawn by cameras with the other world renderers.
    void DrawWorld(GraphicDrawContext& context) override;

    void VisitFields(FieldVisitor& fields) override;

private:
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace Platform
