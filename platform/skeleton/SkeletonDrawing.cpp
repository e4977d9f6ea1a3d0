#include "platform/skeleton/SkeletonDrawing.h"

namespace Platform {

void DrawSkeleton(const Skeleton& skeleton, const Matrix2D& skeletonToTarget, ColorF tint,
                  TextureCache& textures, DrawList& list, Mesh& scratch) {
    scratch.Clear();
    scratch.texture = TextureId{};
    const ColorF base = skeleton.color * tint;
    for (const Slot& slot : skeleton.Slots()) {
        const SkeletonAttachment* region = slot.Attachment();
        if (region == nullptr || region->IsPoint() || !region->sprite) continue;
        const Sprite& sprite = *region->sprite;
        if (!sprite.image || sprite.image->Empty()) continue;
        const TextureId texture = textures.Get(sprite.image);
        if (!texture.IsValid()) continue;
        const Color color = (base * slot.color * region->color).ToColor();
        if (color.a == 0) continue;
        if (texture != scratch.texture && !scratch.indices.empty()) {
            list.AddMesh(scratch);
            scratch.Clear();
        }
        scratch.texture = texture;

        Vector2 corners[4];
        RegionCorners(*region, corners);
        const Matrix2D toTarget = skeletonToTarget * skeleton.BoneOf(slot).WorldMatrix();
        const float imageWidth = static_cast<float>(sprite.image->Width());
        const float imageHeight = static_cast<float>(sprite.image->Height());
        const float u0 = sprite.rect.x / imageWidth;
        const float u1 = sprite.rect.Right() / imageWidth;
        const float v0 = sprite.rect.y / imageHeight;
        const float v1 = sprite.rect.Bottom() / imageHeight;
        const float us[4] = {u0, u1, u1, u0};
        const float vs[4] = {v0, v0, v1, v1};
        Vertex vertices[4];
        for (int i = 0; i < 4; ++i) {
            const Vector3 point = toTarget.MultiplyPoint({corners[i].x, corners[i].y, 0.0f});
            vertices[i] = Vertex{point.x, point.y, us[i], vs[i], color};
        }
        scratch.AddQuad(vertices[0], vertices[1], vertices[2], vertices[3]);
    }
    if (!scratch.indices.empty()) list.AddMesh(scratch);
    scratch.Clear();
}

}  // namespace Platform
