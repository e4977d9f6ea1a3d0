#pragma once
// What a slot can show: a region (a sprite drawn as a quad centred on the attachment's
// position, in the bone's space) or a point (a named place on the bone, drawn as nothing,
// read for where shots leave and hits land). Positions and sizes are in skeleton units
// after the data's scale.

#include <memory>
#include <string>

#include "platform/engine/ColorF.h"
#include "platform/engine/Vector2.h"
#include "platform/render/Sprite.h"

namespace Platform {

enum class AttachmentKind { Region, Point };

struct SkeletonAttachment {
    std::string name;
    AttachmentKind kind = AttachmentKind::Region;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;  // degrees, counter-clockwise
    // Regions only.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float width = 0.0f;
    float height = 0.0f;
    ColorF color;
    std::string spriteAddress;
    // Null until the loader binds it, or when the sprite failed to load (nothing is drawn).
    std::shared_ptr<const Sprite> sprite;

    bool IsPoint() const { return kind == AttachmentKind::Point; }
    Vector2 Position() const { return {x, y}; }
};

}  // namespace Platform
