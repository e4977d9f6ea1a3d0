#pragma once
// The world renderer of a skeleton: drawn in world space at its node's transform, sorted
// with other world drawing by sorting layer and order. The camera pass hands it the map from
// world units to target pixels; DrawAll draws every active one under a node. Its property
// block (Renderer) tints the whole skeleton.

#include "platform/engine/Renderer.h"
#include "platform/render/SortedDrawList.h"
#include "platform/render/TextureCache.h"
#include "platform/skeleton/SkeletonComponent.h"
#include "platform/types/TypeName.h"

namespace Platform {

class Node;

class SkeletonAnimation final : public SkeletonComponent, public Renderer {
    BUNKER_TYPE("Platform", SkeletonAnimation, "Platform")

public:
    int SortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    Matrix2D SkeletonToWorld() const override;

    // worldToTarget: world units to target pixels (x right, y down). Nothing when disabled,
    // inactive or not initialized.
    void Draw(SortedDrawList& list, const Matrix2D& worldToTarget, TextureCache& textures);
    static void DrawAll(Node& root, SortedDrawList& list, const Matrix2D& worldToTarget,
                        TextureCache& textures);

    void VisitFields(FieldVisitor& fields) override;

private:
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

}  // namespace Platform
