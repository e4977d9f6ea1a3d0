#pragma once
// A cover over the node's rect in the colour, with a hole cut where another rect is (the
// tutorial's blackout around a highlighted object). The hole follows its rect every frame;
// without a hole rect, or while that rect's node is inactive, the whole area is covered.
// With a soft edge and a shape sprite, the hole takes the shape (its alpha) stretched over
// the hole's box; otherwise it is the box itself. Raycasts pass through the hole.

#include "platform/canvas/Graphic.h"
#include "platform/canvas/SpriteBinding.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/RectTransform.h"
#include "platform/types/TypeName.h"

namespace Platform {

class AssetManager;

class InvertedMask final : public Graphic {
    BUNKER_TYPE("Platform", InvertedMask, "Platform")

public:
    void VisitFields(FieldVisitor& fields) override {
        Graphic::VisitFields(fields);
        fields("hole", hole_)("holeShape", holeShape_.Reference())("softEdge", softEdge_);
    }
    void Inject(IObjectResolver& resolver) override;

    RectTransform* Hole() const { return hole_.Get(); }
    void SetHole(RectTransform* hole) { hole_ = ComponentRef<RectTransform>(hole); }
    bool SoftEdge() const { return softEdge_; }
    void SetSoftEdge(bool value) { softEdge_ = value; }
    void SetHoleShape(std::shared_ptr<const Sprite> shape) { holeShape_.Set(std::move(shape)); }
    // The hole's box in screen points; empty when there is no hole.
    Rect HoleScreenRect() const;

    void Draw(GraphicDrawContext& context) override;
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

protected:
    void OnDestroy() override { holeShape_.Release(); }

private:
    ComponentRef<RectTransform> hole_;
    SpriteBinding holeShape_;
    bool softEdge_ = true;
    std::shared_ptr<AssetManager> assets_;
};

}  // namespace Platform
