#include "platform/skeleton/SkeletonGraphicRenderer.h"

#include "platform/canvas/GraphicDrawContext.h"
#include "platform/engine/Node.h"
#include "platform/skeleton/SkeletonGraphic.h"

namespace Platform {

void SkeletonGraphicRenderer::Draw(GraphicDrawContext& context) {
    SkeletonGraphic* skeleton = GetNode().GetComponent<SkeletonGraphic>();
    if (skeleton == nullptr) return;
    skeleton->Draw(context.List(), context.WorldToPixels(), context.Textures(), context.Alpha());
}

}  // namespace Platform
