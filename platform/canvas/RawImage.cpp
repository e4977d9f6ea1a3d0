#include "platform/canvas/RawImage.h"

#include "platform/engine/RectTransform.h"

namespace Platform {

void RawImage::Draw(GraphicDrawContext& context) {
    const RectTransform* rectTransform = GetRectTransform();
    // A released texture has nothing left to show.
    if (rectTransform == nullptr || (texture_ && !texture_->Id().IsValid())) return;
    const Rect rect = rectTransform->GetRect();
    const Color color = DrawnColor().ToColor();
    mesh_.Clear();
    mesh_.texture = texture_ ? texture_->Id() : TextureId{};
    // Texture v runs down from the top; the uv rect runs up from the bottom.
    const float u0 = uvPosition_.x, u1 = uvPosition_.x + uvSize_.x;
    const float v0 = 1.0f - (uvPosition_.y + uvSize_.y), v1 = 1.0f - uvPosition_.y;
    const float left = rect.x, right = rect.x + rect.width;
    const float bottom = rect.y, top = rect.y + rect.height;
    mesh_.AddQuad(Vertex{left, top, u0, v0, color}, Vertex{right, top, u1, v0, color},
                  Vertex{right, bottom, u1, v1, color}, Vertex{left, bottom, u0, v1, color});
    const float width = texture_ ? static_cast<float>(texture_->Width()) : 0.0f;
    const float height = texture_ ? static_cast<float>(texture_->Height()) : 0.0f;
    context.AddLocalMesh(mesh_, width, height);
    if (texture_) context.ShowsRenderTexture(texture_->Id());
}

}  // namespace Platform
