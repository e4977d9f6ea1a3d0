#pragma once
// Draws the SkeletonGraphic of its node in the canvas, at the graphic's place in the
// canvas's order, with the alpha of the groups above it. Without one it draws nothing.

#include "platform/canvas/Graphic.h"
#include "platform/types/TypeName.h"

namespace Platform {

class SkeletonGraphicRenderer final : public Graphic {
    BUNKER_TYPE("Platform", SkeletonGraphicRenderer, "Platform")

public:
    void Draw(GraphicDrawContext& context) override;
};

}  // namespace Platform
