#include "platform/canvas/SpriteRenderer.h"

#include "platform/assets/AssetManager.h"
#include "platform/canvas/GraphicDrawContext.h"
#include "platform/di/IObjectResolver.h"
#include "platform/render/ImageMesh.h"

namespace Platform {

void SpriteRenderer::Inject(IObjectResolver& resolver) {
    assets_ = resolver.ResolveOptional<AssetManager>();
    sprite_.EnsureLoading(assets_.get());
}

void SpriteRenderer::SetSpriteReference(AssetReference reference) {
    sprite_.SetReference(std::move(reference), assets_.get());
}

bool SpriteRenderer::MeshInputs::Same(const MeshInputs& other) const {
    return rect == other.rect && bottom == other.bottom && SameFrame(frame, other.frame) &&
           SameSettings(settings, other.settings) && flipX == other.flipX && flipY == other.flipY;
}

void SpriteRenderer::DrawWorld(GraphicDrawContext& context) {
    sprite_.EnsureLoading(assets_ ? assets_.get() : context.Assets());
    const std::shared_ptr<const Sprite>& sprite = sprite_.Get();
    if (!sprite || !sprite->image) return;
    MeshInputs inputs;
    inputs.frame = SpriteFrame::Of(*sprite, sprite_.TextureIn(context.Textures()));
    const SpriteFrame& frame = inputs.frame;
    if (!frame.texture.IsValid()) return;
    const float pixelsPerUnit = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.0f;
    const Vector2 size = drawMode_ == SpriteDrawMode::Simple
                             ? Vector2(sprite->Width(), sprite->Height()) / pixelsPerUnit
                             : size_;
    // The pivot sits at the node's origin.
    const float left = -sprite->pivotX * size.x;
    const float bottom = -sprite->pivotY * size.y;
    inputs.rect = RectF{left, -(bottom + size.y), size.x, size.y};
    inputs.bottom = bottom;
    inputs.flipX = flipX_;
    inputs.flipY = flipY_;

    ImageMeshSettings& settings = inputs.settings;
    settings.type = drawMode_ == SpriteDrawMode::Sliced  ? ImageType::Sliced
                    : drawMode_ == SpriteDrawMode::Tiled ? ImageType::Tiled
                                                         : ImageType::Simple;
    settings.color = Tinted(color_).ToColor();
    settings.pixelsPerUnitMultiplier = pixelsPerUnit;
    if (inputs.Same(built_) && context.AddKeptMesh(placed_, frame.textureWidth, frame.textureHeight,
                                                   sprite->image, mesh_)) {
        return;
    }
    built_ = inputs;
    BuildImageMesh(inputs.rect, &frame, settings, mesh_);
    const float centreX = left + size.x * 0.5f;
    const float centreY = bottom + size.y * 0.5f;
    for (Vertex& vertex : mesh_.vertices) {
        vertex.y = -vertex.y;
        if (flipX_) vertex.x = 2.0f * centreX - vertex.x;
        if (flipY_) vertex.y = 2.0f * centreY - vertex.y;
    }
    context.AddLocalMesh(mesh_, frame.textureWidth, frame.textureHeight, sprite->image, &placed_);
}

}  // namespace Platform
