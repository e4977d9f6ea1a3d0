#include "platform/canvas/CanvasImage.h"

#include <algorithm>

#include "platform/assets/AssetManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/RectTransform.h"

namespace Platform {

namespace {

// Sprites are authored at this many pixels per unit for one canvas unit per sprite pixel.
constexpr float kReferencePixelsPerUnit = 100.0f;

}  // namespace

bool CanvasImage::MeshInputs::Same(const MeshInputs& other) const {
    return rect == other.rect && framed == other.framed && SameFrame(frame, other.frame) &&
           SameSettings(settings, other.settings);
}

void CanvasImage::VisitFields(FieldVisitor& fields) {
    Graphic::VisitFields(fields);
    fields("sprite", sprite_.Reference())("type", type_)("preserveAspect", preserveAspect_);
    fields("fillCenter", fillCenter_)("fillMethod", fillMethod_)("fillOrigin", fillOrigin_);
    fields("fillAmount", fillAmount_)("fillClockwise", fillClockwise_);
    fields("pixelsPerUnitMultiplier", pixelsPerUnitMultiplier_);
}

void CanvasImage::Inject(IObjectResolver& resolver) {
    assets_ = resolver.ResolveOptional<AssetManager>();
    sprite_.EnsureLoading(assets_.get());
}

void CanvasImage::SetSpriteReference(AssetReference reference) {
    sprite_.SetReference(std::move(reference), assets_.get());
}

std::shared_ptr<const Sprite> CanvasImage::GetSprite() const {
    return sprite_.Get();
}

void CanvasImage::SetSprite(std::shared_ptr<const Sprite> sprite) {
    sprite_.Set(std::move(sprite));
}

void CanvasImage::SetFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

Vector2 CanvasImage::PreferredSize() const {
    const std::shared_ptr<const Sprite> sprite = GetSprite();
    if (!sprite) return {};
    const float unitsPerPixel =
        kReferencePixelsPerUnit / (sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f);
    return Vector2(sprite->Width(), sprite->Height()) * unitsPerPixel;
}

void CanvasImage::Draw(GraphicDrawContext& context) {
    const RectTransform* rectTransform = GetRectTransform();
    if (rectTransform == nullptr) return;
    sprite_.EnsureLoading(assets_ ? assets_.get() : context.Assets());
    MeshInputs inputs;
    inputs.rect = rectTransform->GetRect();
    const std::shared_ptr<const Sprite>& sprite = sprite_.Get();
    if (sprite && sprite->image) {
        inputs.frame = SpriteFrame::Of(*sprite, sprite_.TextureIn(context.Textures()));
        inputs.framed = inputs.frame.texture.IsValid();
    }
    ImageMeshSettings& settings = inputs.settings;
    settings.type = type_;
    settings.color = DrawnColor().ToColor();
    settings.preserveAspect = preserveAspect_;
    settings.fillCenter = fillCenter_;
    settings.fillMethod = fillMethod_;
    settings.fillOrigin = fillOrigin_;
    settings.fillAmount = fillAmount_;
    settings.fillClockwise = fillClockwise_;
    const float spriteDensity =
        sprite && sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit / kReferencePixelsPerUnit : 1;
    settings.pixelsPerUnitMultiplier = pixelsPerUnitMultiplier_ * spriteDensity;

    const std::shared_ptr<const Image>& source =
        inputs.framed ? sprite->image : std::shared_ptr<const Image>{};
    if (!meshDirty_ && inputs.Same(built_) &&
        context.AddKeptMesh(placed_, inputs.frame.textureWidth, inputs.frame.textureHeight, source,
                            mesh_)) {
        return;
    }
    meshDirty_ = false;
    built_ = inputs;
    const Rect& rect = inputs.rect;
    // The mesh builder works y down: build the rect mirrored, then mirror the vertices back.
    BuildImageMesh(RectF{rect.x, -(rect.y + rect.height), rect.width, rect.height},
                   inputs.framed ? &inputs.frame : nullptr, settings, mesh_);
    for (Vertex& vertex : mesh_.vertices) vertex.y = -vertex.y;
    ModifyMesh(mesh_, rect);
    context.AddLocalMesh(mesh_, inputs.frame.textureWidth, inputs.frame.textureHeight, source,
                         &placed_);
}

void CanvasImage::OnDestroy() {
    sprite_.Release();
}

}  // namespace Platform
