#pragma once
// Puts the UI skeleton of its node into the canvas's drawing pass: the canvas draws graphics,
// and a SkeletonGraphic is a skeleton component, so this graphic beside it hands the canvas's
// draw list, world-to-pixel map, textures and group alpha to SkeletonGraphic::Draw. Never a
// raycast target.

#include "platform/canvas/Graphic.h"
#include "platform/types/TypeName.h"

namespace Platform {

class SkeletonGraphicRenderer final : public Graphic {
    BUNKER_TYPE("Platform", SkeletonGraphicRenderer, "Platform")

public:
    SkeletonGraphicRenderer() { SetRaycastTarget(false); }

    void Draw(GraphicDrawContext& context) override;
};

}  // namespace Platform
