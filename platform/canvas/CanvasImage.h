#pragma once
// A UI image: a sprite over the node's rect, tinted by the colour, in one of the image kinds
// (simple, sliced, tiled, filled; see platform/render/ImageMesh.h). The sprite comes from its
// asset reference, loaded through the asset manager the image is injected with (or, for an
// image that was never injected, the renderer's), or is set in code, which wins over the
// reference until the reference is set again. Without a sprite the rect is filled with the
// colour. Derived images recolour or reshape the mesh in ModifyMesh. The mesh is built again
// only when what it is built from changed: the rect, the sprite's frame, the colour, the kind
// and fill settings (or after MarkMeshDirty); else the image hands in the one kept last time.

#include <memory>

#include "platform/canvas/Graphic.h"
#include "platform/canvas/PlacedMeshMemo.h"
#include "platform/canvas/SpriteBinding.h"
#include "platform/render/ImageMesh.h"
#include "platform/render/Sprite.h"
#include "platform/types/TypeName.h"

namespace Platform {

class AssetManager;

class CanvasImage : public Graphic {
    BUNKER_TYPE("Platform", CanvasImage, "Platform")

public:
    void VisitFields(FieldVisitor& fields) override;
    void Inject(IObjectResolver& resolver) override;

    const AssetReference& SpriteReference() const { return sprite_.Reference(); }
    // Loads the new reference (when the image knows an asset manager) and drops the old one.
    void SetSpriteReference(AssetReference reference);
    // The sprite set in code, else the loaded one; null while loading, after a failed load
    // or when there is none.
    std::shared_ptr<const Sprite> GetSprite() const;
    void SetSprite(std::shared_ptr<const Sprite> sprite);

    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value) { fillCenter_ = value; }
    Platform::FillMethod FillMethod() const { return fillMethod_; }
    void SetFillMethod(Platform::FillMethod method) { fillMethod_ = method; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { fillOrigin_ = origin; }
    float FillAmount() const { return fillAmount_; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value) { pixelsPerUnitMultiplier_ = value; }

    // The sprite's own size in canvas units, for size fitters; zero without a sprite.
    Vector2 PreferredSize() const;

    void Draw(GraphicDrawContext& context) override;

protected:
    // The mesh in local units (y up) inside rect, coloured with the tint; change it in place.
    // Runs only when the mesh is built: a derived class whose own values change what it does
    // here calls MarkMeshDirty (one that cannot tell calls it from here, and is built at
    // every draw).
    virtual void ModifyMesh(Mesh& /*mesh*/, const Rect& /*rect*/) {}
    // The next draw builds the mesh again.
    void MarkMeshDirty() { meshDirty_ = true; }
    void OnDestroy() override;

private:
    SpriteBinding sprite_;
    ImageType type_ = ImageType::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    Platform::FillMethod fillMethod_ = Platform::FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    float pixelsPerUnitMultiplier_ = 1.0f;

    // What the kept mesh was built from.
    struct MeshInputs {
        Rect rect;
        bool framed = false;
        SpriteFrame frame;
        ImageMeshSettings settings;
        bool Same(const MeshInputs& other) const;
    };

    std::shared_ptr<AssetManager> assets_;
    Mesh mesh_;
    MeshInputs built_;
    bool meshDirty_ = true;
    PlacedMeshMemo placed_;
};

}  // namespace Platform
