#include "platform/skeleton/SkeletonGraphicRenderer.h"

#include "platform/canvas/GraphicDrawContext.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace Platform {

void SkeletonGraphicRenderer::Draw(GraphicDrawContext& context) {
    if (auto* skeleton = GetNode().GetComponent<SkeletonGraphic>()) {
        skeleton->Draw(context.List(), context.WorldToPixels(), context.Textures(),
                       context.Alpha());
    }
}

}  // namespace Platform
