#pragma once
// A sprite in the world, drawn by cameras: its own size in world units (pixels divided by its
// pixels per unit) around its pivot, or, sliced or tiled, the size given. Tinted by the
// colour and its property block (Renderer), mirrored by the flips, sorted by sorting layer
// and order.

#include <memory>

#include "platform/canvas/IWorldRenderer.h"
#include "platform/canvas/PlacedMeshMemo.h"
#include "platform/canvas/SpriteBinding.h"
#include "platform/engine/ColorF.h"
#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Vector2.h"
#include "platform/json/JsonEnum.h"
#include "platform/render/ImageMesh.h"
#include "platform/render/Mesh.h"
#include "platform/types/TypeName.h"

namespace Platform {

class AssetManager;

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

template <>
struct JsonEnumNames<SpriteDrawMode> {
    static constexpr JsonEnumName<SpriteDrawMode> Values[] = {{SpriteDrawMode::Simple, "Simple"},
                                                              {SpriteDrawMode::Sliced, "Sliced"},
                                                              {SpriteDrawMode::Tiled, "Tiled"}};
};

class SpriteRenderer final : public Component, public IWorldRenderer, public Renderer {
    BUNKER_TYPE("Platform", SpriteRenderer, "Platform")

public:
    void VisitFields(FieldVisitor& fields) override {
        fields("sprite", sprite_.Reference())("color", color_)("flipX", flipX_)("flipY", flipY_);
        fields("drawMode", drawMode_)("size", size_);
        fields("sortingLayer", sortingLayer_)("sortingOrder", sortingOrder_);
    }
    void Inject(IObjectResolver& resolver) override;

    std::shared_ptr<const Sprite> GetSprite() const { return sprite_.Get(); }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_.Set(std::move(sprite)); }
    void SetSpriteReference(AssetReference reference);
    ColorF GetColor() const { return color_; }
    void SetColor(ColorF color) { color_ = color; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool value) { flipX_ = value; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool value) { flipY_ = value; }
    SpriteDrawMode DrawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }
    void SetSortingLayer(int layer) { sortingLayer_ = layer; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    int SortingLayer() const override { return sortingLayer_; }
    int SortingOrder() const override { return sortingOrder_; }
    void DrawWorld(GraphicDrawContext& context) override;

protected:
    void OnDestroy() override { sprite_.Release(); }

private:
    SpriteBinding sprite_;
    ColorF color_ = ColorF::White();
    bool flipX_ = false;
    bool flipY_ = false;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_ = Vector2::One();
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
    std::shared_ptr<AssetManager> assets_;
    // What the kept mesh was built from.
    struct MeshInputs {
        RectF rect;
        float bottom = 0.0f;
        SpriteFrame frame;
        ImageMeshSettings settings;
        bool flipX = false;
        bool flipY = false;
        bool Same(const MeshInputs& other) const;
    };
    Mesh mesh_;
    MeshInputs built_;
    PlacedMeshMemo placed_;
};

}  // namespace Platform
